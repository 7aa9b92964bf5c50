#include "sim/json_fault.h"

#include <rapidjson/reader.h>
#include <rapidjson/stream.h>

namespace fenwold::sim {

namespace {

constexpr std::string_view kBlanks = " \t\r\n";

// What the parser found wrong at the fault; `at_end`: the text ends there, so
// the file was cut short; `found`: the byte at the fault.
std::string CauseOf(rapidjson::ParseErrorCode code, bool at_end, char found) {
  if (at_end && code != rapidjson::kParseErrorDocumentEmpty)
    return "the text ends there, in the middle of the document: the file is cut short";
  switch (code) {
    case rapidjson::kParseErrorDocumentEmpty:
      return "it holds no JSON value";
    case rapidjson::kParseErrorDocumentRootNotSingular:
      return "more text follows the end of the document";
    case rapidjson::kParseErrorObjectMissName:
      return "a member's name (a text in double quotes) is missing";
    case rapidjson::kParseErrorObjectMissColon:
      return "a colon is missing after a member's name";
    case rapidjson::kParseErrorObjectMissCommaOrCurlyBracket:
      return "a comma or a closing } is missing after a member";
    case rapidjson::kParseErrorArrayMissCommaOrSquareBracket:
      return "a comma or a closing ] is missing after an item of a list";
    case rapidjson::kParseErrorStringUnicodeEscapeInvalidHex:
      return "a \\u escape in a text lacks its four hexadecimal digits";
    case rapidjson::kParseErrorStringUnicodeSurrogateInvalid:
      return "a \\u escape in a text is half of a character (a lone surrogate)";
    case rapidjson::kParseErrorStringEscapeInvalid:
      if (static_cast<unsigned char>(found) < 0x20)
        return "a text holds a line break or another control character (write it as an escape, "
               "such as \\n)";
      return "a text holds a backslash that starts no escape";
    case rapidjson::kParseErrorStringMissQuotationMark:
      return "a text lacks its closing double quote";
    case rapidjson::kParseErrorStringInvalidEncoding:
      return "a text that is not UTF-8";
    case rapidjson::kParseErrorNumberTooBig:
      return "a number too large for a double:";
    case rapidjson::kParseErrorNumberMissFraction:
      return "a number lacks its digits after the decimal point";
    case rapidjson::kParseErrorNumberMissExponent:
      return "a number lacks its exponent's digits";
    default:
      return "a value is expected (an object, a list, a text in double quotes, a number, "
             "true, false or null)";
  }
}

// Whether a decoded text holds half of a character: the parser decodes a \u
// escape of a lone low surrogate into bytes that are no UTF-8 (0xED, then
// 0xA0 or above). Such bytes in the text itself are refused as not UTF-8.
bool HoldsSurrogate(std::string_view text) {
  for (std::size_t i = 0; i + 1 < text.size(); ++i)
    if (static_cast<unsigned char>(text[i]) == 0xED &&
        static_cast<unsigned char>(text[i + 1]) >= 0xA0)
      return true;
  return false;
}

// Reads every value and refuses a text (or key) holding half of a character.
struct TextCheck : rapidjson::BaseReaderHandler<rapidjson::UTF8<>, TextCheck> {
  bool String(const char* text, rapidjson::SizeType length, bool) {
    surrogate = HoldsSurrogate({text, length});
    return !surrogate;
  }
  bool surrogate = false;
};

// The opening double quote of the text whose closing one is just before
// `end`: the quote before it that no backslash escapes.
std::size_t StartOfText(std::string_view text, std::size_t end) {
  for (std::size_t i = end >= 2 ? end - 2 : 0; i > 0; --i) {
    if (text[i] != '"') continue;
    std::size_t backslashes = 0;
    while (backslashes < i && text[i - 1 - backslashes] == '\\') ++backslashes;
    if (backslashes % 2 == 0) return i;
  }
  return 0;
}

JsonFault At(std::string_view text, std::size_t offset, std::string cause) {
  JsonFault fault{1, 1, std::move(cause)};
  for (std::size_t i = 0; i < offset && i < text.size(); ++i) {
    if (text[i] == '\n') {
      ++fault.line;
      fault.column = 1;
    } else if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) {  // a character's first byte
      ++fault.column;
    }
  }
  return fault;
}

}  // namespace

std::string PlainJsonCause(rapidjson::ParseErrorCode code, std::string_view text,
                           std::size_t offset) {
  // Only blanks from the fault on: the text ended where more was due.
  const bool at_end =
      offset >= text.size() || text.find_first_not_of(kBlanks, offset) == std::string_view::npos;
  std::string cause = CauseOf(code, at_end, offset < text.size() ? text[offset] : '\0');
  if (code == rapidjson::kParseErrorNumberTooBig && !at_end) {
    const std::size_t end = text.find_first_of(",]} \t\r\n", offset);
    const std::string number(
        text.substr(offset, end == std::string_view::npos ? end : end - offset));
    // The parser refuses every exponent above 308 before the number's
    // digits are looked at, zero's too: say so rather than "too big".
    const std::size_t e = number.find_first_of("eE");
    if (number.find_first_of("123456789") >= e)
      cause = "zero written with an exponent above 308 is not read; write it as 0:";
    cause += " " + number;
  }
  return cause;
}

std::optional<JsonFault> FindJsonFault(std::string_view text) {
  // The parser reads up to a NUL byte: it reads a copy that ends with one.
  const std::string terminated(text);
  rapidjson::StringStream stream(terminated.c_str());
  TextCheck check;
  rapidjson::Reader reader;
  constexpr unsigned kFlags =
      rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;
  const rapidjson::ParseResult parsed = reader.Parse<kFlags>(stream, check);
  const auto nul = [&](std::size_t offset) {
    return At(text, offset, "a NUL byte at byte " + std::to_string(offset));
  };
  if (parsed.IsError()) {
    const std::size_t at = parsed.Offset();
    // The parser stops after the text that holds half of a character: the
    // place told is where that text begins.
    if (check.surrogate)
      return At(text, StartOfText(text, at),
                CauseOf(rapidjson::kParseErrorStringUnicodeSurrogateInvalid, false, 0));
    if (at < text.size() && text[at] == '\0') return nul(at);
    return At(text, at, PlainJsonCause(parsed.Code(), text, at));
  }
  // The whole text must have been read: the parser takes a NUL byte for its
  // end.
  if (stream.Tell() != text.size()) return nul(stream.Tell());
  return std::nullopt;
}

}  // namespace fenwold::sim
