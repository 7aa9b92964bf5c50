#include "sim/case_file.h"

#include <optional>
#include <string_view>

#include "sim/case_reader.h"
#include "sim/failure.h"
#include "sim/regular_file.h"

namespace fenwold::sim {

namespace {

// A character a case document's first line may begin with, written as one
// byte in UTF-8 and as that byte beside a NUL in UTF-16.
bool BeginsJson(char c) { return std::string_view("{[ \t\r\n").find(c) != std::string_view::npos; }

// What the bytes are when they cannot be a case document, or nothing: the
// user learns what the file is and what to do, not how JSON failed.
std::optional<std::string> NotACaseDocument(std::string_view text, const std::string& path) {
  const std::string head = "\"" + path + "\" is not a case document of the built-in simulator: ";
  if (text.starts_with("\xEF\xBB\xBF"))
    return head +
           "it begins with a byte-order mark (it was saved as \"UTF-8 with BOM\"). A case "
           "document must be UTF-8 without one: save it again as plain UTF-8.";
  const bool utf16 = text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") ||
                     (text.size() >= 2 && ((BeginsJson(text[0]) && text[1] == '\0') ||
                                           (text[0] == '\0' && BeginsJson(text[1]))));
  if (utf16)
    return head +
           "it is text in UTF-16 (as Windows PowerShell 5 writes files). A case document must be "
           "UTF-8: save it again as UTF-8.";
  // A file that does not even begin like JSON is most likely a case saved by
  // the real simulator.
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  if (first != std::string_view::npos &&
      std::string_view("{[\"-0123456789tfn").find(text[first]) == std::string_view::npos)
    return head +
           "it looks like a case saved by the simulator itself, which only the simulator can "
           "open, and the simulator runs only on Windows. Convert the case there with Fenwold, "
           "or record its conversion there (fenwold-convert CASE.hsc --record CASE.json): the "
           "recording converts here.";
  return std::nullopt;
}

}  // namespace

std::string ReadCaseFile(const std::string& path) {
  std::string text;
  try {
    text = ReadRegularFile(path, {kMaxCaseDocumentBytes, "case document", kCaseDocumentPadding,
                                  /*huge_pages=*/true});
  } catch (const Failure& failure) {
    throw Failure("case document \"" + path + "\": cannot be read: " + failure.what());
  }
  if (const std::optional<std::string> what = NotACaseDocument(text, path)) throw Failure(*what);
  return text;
}

}  // namespace fenwold::sim
