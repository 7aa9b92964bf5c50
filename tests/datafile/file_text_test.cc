#include "datafile/file_text.h"

#include <gtest/gtest.h>

#include <string>

namespace fenwold {
namespace {

TEST(FileText, Windows1252FromUtf8) {
  const struct {
    const char* name;
    std::string utf8;
    std::string expected;
  } cases[] = {
      {"ascii", "Methane", "Methane"},
      {"ascii punctuation", "n-C4 (Feed #1)", "n-C4 (Feed #1)"},
      {"empty", "", ""},
      // Latin-1 range: same byte.
      {"e acute", "Caf\xC3\xA9", "Caf\xE9"},
      {"no-break space",
       "a\xC2\xA0"
       "b",
       "a\xA0"
       "b"},
      {"y diaeresis", "\xC3\xBF", "\xFF"},
      // Windows-1252's own characters at 0x80 to 0x9F.
      {"euro", "\xE2\x82\xAC", "\x80"},
      {"OE ligature", "\xC5\x92", "\x8C"},
      {"Y diaeresis", "\xC5\xB8", "\x9F"},
      {"en dash",
       "C3\xE2\x80\x93"
       "C4",
       "C3\x96"
       "C4"},
      // Characters Windows-1252 lacks: one "?" each.
      {"CJK", "\xE6\x97\xA5\xE6\x9C\xAC", "??"},
      {"emoji",
       "a\xF0\x9F\x98\x80"
       "b",
       "a?b"},
      {"Cyrillic", "\xD0\x96", "?"},
      // Control characters become blanks: no name can end a line.
      {"CR LF", "Evil\r\nCSM_NumStages = 99", "Evil  CSM_NumStages = 99"},
      {"tab", "a\tb", "a b"},
      {"NUL", std::string("a\0b", 3), "a b"},
      {"DEL",
       "a\x7F"
       "b",
       "a b"},
      {"C1 NEL",
       "a\xC2\x85"
       "b",
       "a b"},
      // Ill-formed UTF-8: one "?" per maximal ill-formed subpart.
      {"lone continuation",
       "a\x80"
       "b",
       "a?b"},
      {"invalid byte", "\xFF\xFE", "??"},
      {"truncated at end", "a\xE2\x82", "a?"},
      {"truncated before ascii",
       "\xE2\x82"
       "A",
       "?A"},
      {"overlong slash", "\xC0\xAF", "??"},
      {"overlong three bytes", "\xE0\x80\xAF", "???"},
      {"surrogate", "\xED\xA0\x80", "???"},
      {"above U+10FFFF", "\xF4\x90\x80\x80", "????"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ToFileText(c.utf8), c.expected) << c.name;
  }
}

// Reading a name back: every byte the writer can write maps to a character
// that the writer turns into that same byte again; the bytes it never writes
// (controls, the five unassigned ones) are refused.
TEST(FileText, EveryWrittenByteReadsBack) {
  for (int b = 0; b < 256; ++b) {
    const std::string byte(1, static_cast<char>(b));
    const bool written =
        b >= 0x20 && b != 0x7F && b != 0x81 && b != 0x8D && b != 0x8F && b != 0x90 && b != 0x9D;
    std::string utf8;
    ASSERT_EQ(FromFileText("a" + byte + "z", utf8), written) << "byte " << b;
    if (written) {
      EXPECT_EQ(ToFileText(utf8), "a" + byte + "z") << "byte " << b;
    }
  }
  std::string utf8;
  ASSERT_TRUE(
      FromFileText("Zulauf S\xFC"
                   "d \x80",
                   utf8));
  EXPECT_EQ(utf8,
            "Zulauf S\xC3\xBC"
            "d \xE2\x82\xAC");
}

}  // namespace
}  // namespace fenwold
