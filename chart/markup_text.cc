/*
 * Escapes outside text byte by byte for use in HTML, XHTML or SVG markup.
 */
#include "chart/markup_text.h"

namespace fenwold::chart {

std::string MarkupEscaped(std::string_view text) {
  std::string escaped;
  escaped.reserve(text.size());
  for (const char c : text) {
    switch (c) {
      case '&':
        escaped += "&amp;";
        break;
      case '<':
        escaped += "&lt;";
        break;
      case '>':
        escaped += "&gt;";
        break;
      case '"':
        escaped += "&quot;";
        break;
      case '\'':
        escaped += "&#39;";
        break;
      case '\t':
      case '\n':
      case '\r':
        escaped += c;
        break;
      default:
        // Bytes of 0x80 and above pass unchanged, so UTF-8 multibyte sequences stay whole.
        const auto byte = static_cast<unsigned char>(c);
        escaped += byte < 0x20 || byte == 0x7F ? ' ' : c;
        break;
    }
  }
  return escaped;
}

}  // namespace fenwold::chart
