#include "sim/abbreviated.h"

#include <gtest/gtest.h>

namespace fenwold {
namespace {

TEST(Abbreviated, CutsLongTextsBetweenCharactersAndSaysHowMuchIsLeftOut) {
  const struct {
    const char* text;
    std::size_t max;
    const char* expected;
  } cases[] = {
      {"short", 5, "short"},
      {"longer", 4, "long... (2 more bytes)"},
      {"\xC3\xA9\xC3\xA9", 3, "\xC3\xA9... (2 more bytes)"},  // "éé": not within the second é
      {"\xE6\xBC\xA2x", 2, "... (4 more bytes)"},             // "漢x": nothing whole fits
  };
  for (const auto& c : cases) EXPECT_EQ(Abbreviated(c.text, c.max), c.expected) << c.text;
  EXPECT_EQ(AndMore(32761), "... and 32761 more");
}

}  // namespace
}  // namespace fenwold
