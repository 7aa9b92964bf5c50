#include "sim/case_file.h"

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "sim/case_reader.h"
#include "sim/failure.h"
#include "sim/regular_file.h"
#include "sim/utf8_path.h"
#include "sim/what_opens.h"

namespace fenwold::sim {

namespace {

// A character a case document's first line may begin with, written as one
// byte in UTF-8 and as that byte beside a NUL in UTF-16.
bool BeginsJson(char c) { return std::string_view("{[ \t\r\n").find(c) != std::string_view::npos; }

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Text in UTF-16: it begins with a byte-order mark of UTF-16, or its first
// character is one a case document may begin with, beside a NUL.
bool IsUtf16(std::string_view text) {
  return text.starts_with("\xFF\xFE") || text.starts_with("\xFE\xFF") ||
         (text.size() >= 2 &&
          ((BeginsJson(text[0]) && text[1] == '\0') || (text[0] == '\0' && BeginsJson(text[1]))));
}

// What the bytes are when they cannot be a case document, or nothing: the
// user learns what the file is and what to do, not how JSON failed.
std::optional<std::string> NotACaseDocument(std::string_view text, const std::string& path) {
  const std::string name = "\"" + path + "\"";
  if (text.find_first_not_of(" \t\r\n") == std::string_view::npos)
    return name + " is empty: it holds no case." + std::string(WhatOpensInstead());
  const std::string head = name + " is not a case document of the built-in simulator: ";
  if (text.starts_with(kUtf8Mark))
    return head +
           "it begins with a byte-order mark (it was saved as \"UTF-8 with BOM\"). A case "
           "document must be UTF-8 without one: save it again as plain UTF-8.";
  if (IsUtf16(text))
    return head +
           "it is text in UTF-16 (as Windows PowerShell 5 writes files). A case document must be "
           "UTF-8: save it again as UTF-8.";
  switch (KindOfCaseFile(text)) {
    case CaseFileKind::kSimulatorCase:
      return head +
             "it is a case saved by HYSYS, which only HYSYS opens, and HYSYS runs only on "
             "Windows. Convert the case there with Fenwold, or record its conversion there "
             "(fenwold-convert CASE.hsc --record CASE.json): the recording converts here.";
    case CaseFileKind::kNeither:
      return name + " is not a case: it is " +
             (HoldsBinaryData(text) ? "a binary file" : "a text file") +
             " of another kind, neither a case document nor a case saved by HYSYS." +
             std::string(WhatOpensInstead());
    case CaseFileKind::kCaseDocument:
      return std::nullopt;
  }
  return std::nullopt;
}

// Cases saved by the simulator begin with this text (a version number
// follows).
constexpr std::string_view kSimulatorCaseMark = "SimulationCase";

}  // namespace

CaseFileKind KindOfCaseFile(std::string_view head) {
  if (head.starts_with(kSimulatorCaseMark)) return CaseFileKind::kSimulatorCase;
  // A case document is a JSON object: a file whose first character (after
  // blanks) opens one is taken for a case document, and a broken one still
  // counts, so that opening it says where it is damaged. A file of blanks
  // alone counts too, so that opening it says it is empty.
  // So does one saved by mistake with a byte-order mark or in UTF-16, which
  // the built-in simulator then tells the user how to save again (a
  // simulator would only say it is no case).
  // Only the bytes up to the first character that decides are looked at, in
  // place: the whole document may be given.
  bool utf16 = false;
  if (head.starts_with(kUtf8Mark)) {
    head.remove_prefix(kUtf8Mark.size());
  } else if (IsUtf16(head)) {
    if (head.starts_with("\xFF\xFE") || head.starts_with("\xFE\xFF")) head.remove_prefix(2);
    utf16 = true;  // the NULs of the code units are no characters of their own
  }
  for (const char c : head) {
    if (c == ' ' || c == '\t' || c == '\r' || c == '\n' || (utf16 && c == '\0')) continue;
    return c == '{' ? CaseFileKind::kCaseDocument : CaseFileKind::kNeither;
  }
  return CaseFileKind::kCaseDocument;
}

std::optional<CaseFileKind> KindOfCaseFileAt(const std::string& path) {
  // Only a regular file is looked into: opening a pipe or a device could
  // wait for ever, and none of them is a case.
  std::error_code error;
  if (!std::filesystem::is_regular_file(PathFromUtf8(path), error)) return std::nullopt;
  std::ifstream in(PathFromUtf8(path), std::ios::binary);
  if (!in) return std::nullopt;
  std::string head(64, '\0');
  in.read(head.data(), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  return KindOfCaseFile(head);
}

std::string ReadCaseFile(const std::string& path) {
  std::string text;
  try {
    text = ReadRegularFile(path, {kMaxCaseDocumentBytes, "case document", kCaseDocumentPadding,
                                  /*huge_pages=*/true});
  } catch (const Failure& failure) {
    // A FIFO under Wine cannot be looked at by name, as if nothing were
    // there; opened, it is told for what it is.
    if (failure.what() != kNotRegularFile && NothingAt(path))
      throw Failure("there is no file \"" + path + "\"");
    throw Failure("case document \"" + path + "\": cannot be read: " + failure.what());
  }
  if (const std::optional<std::string> what = NotACaseDocument(text, path)) throw Failure(*what);
  return text;
}

}  // namespace fenwold::sim
