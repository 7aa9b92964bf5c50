// Well-formed UTF-8 at the edges of RFC 3629's table: the first and last
// character of each length, and the overlong forms, surrogates and code
// points above U+10FFFF just beyond them; each alone, and at the end of a
// text long enough that its ASCII is read eight bytes at a time.

#include "sim/utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace fenwold::sim {
namespace {

TEST(Utf8, EdgesOfEachLength) {
  const struct {
    std::string bytes;
    std::size_t length;  // 0: not well-formed
  } cases[] = {
      {"\x7f", 1},
      {"\xc2\x80", 2},          // U+0080
      {"\xdf\xbf", 2},          // U+07FF
      {"\xc1\xbf", 0},          // overlong U+007F
      {"\xe0\xa0\x80", 3},      // U+0800
      {"\xe0\x9f\xbf", 0},      // overlong U+07FF
      {"\xed\x9f\xbf", 3},      // U+D7FF
      {"\xed\xa0\x80", 0},      // U+D800, a surrogate
      {"\xed\xbf\xbf", 0},      // U+DFFF, a surrogate
      {"\xee\x80\x80", 3},      // U+E000
      {"\xef\xbf\xbf", 3},      // U+FFFF
      {"\xf0\x90\x80\x80", 4},  // U+10000
      {"\xf0\x8f\xbf\xbf", 0},  // overlong U+FFFF
      {"\xf4\x8f\xbf\xbf", 4},  // U+10FFFF
      {"\xf4\x90\x80\x80", 0},  // U+110000
      {"\xf5\x80\x80\x80", 0},  // no such lead byte
      {"\x80", 0},              // a continuation byte alone
      {"\xe2\x82", 0},          // cut short
      {"\xe2\x28\xa1", 0},      // a second byte that continues nothing
      {"\xf0\x9f\x98\x28", 0},  // a last byte that continues nothing
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Utf8Length(c.bytes), c.length) << testing::PrintToString(c.bytes);
    for (const std::string& text : {c.bytes, "sixteen ASCII by" + c.bytes}) {
      bool line_feed = false;
      EXPECT_EQ(IsUtf8(text, line_feed), c.length == c.bytes.size())
          << testing::PrintToString(text);
    }
  }
}

TEST(Utf8, TellsOfALineFeedWhereverItIs) {
  for (const std::string& text :
       {std::string("\n"), std::string("eight by\n"), std::string("\xc3\xbc\n"),
        std::string("a line\nand eight bytes more")}) {
    bool line_feed = false;
    EXPECT_TRUE(IsUtf8(text, line_feed));
    EXPECT_TRUE(line_feed) << testing::PrintToString(text);
  }
  bool line_feed = false;
  EXPECT_TRUE(IsUtf8("no line feed in these twenty-nine bytes \xc3\xbc", line_feed));
  EXPECT_FALSE(line_feed);
}

}  // namespace
}  // namespace fenwold::sim
