/*
 * SplitPointer cuts a JSON Pointer at each "/" into tokens, turning "~1" back into "/" and "~0"
 * into "~". EscapePointerToken does the reverse, so the two round-trip. PointerIndex reads a token
 * as a position in an array of a given size, or gives nothing.
 */
#include "sim/json_pointer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/failure.h"

namespace fenwold::sim {
namespace {

TEST(JsonPointer, SplitsAndUnescapesTokens) {
  const struct {
    const char* pointer;
    std::vector<std::string> tokens;
  } cases[] = {
      {"", {}},
      {"/", {""}},
      {"/Flowsheet/Streams/0", {"Flowsheet", "Streams", "0"}},
      {"/a~1b/m~0n", {"a/b", "m~n"}},
      {"/~01", {"~1"}},
      {"//x", {"", "x"}},
  };
  // "/~01" gives "~1", not "/": the "~" that "~0" produces is not read again as the start of an
  // escape.
  for (const auto& k : cases) EXPECT_EQ(SplitPointer(k.pointer), k.tokens) << k.pointer;
  // A pointer must be empty or begin with "/", and every "~" must be followed by 0 or 1.
  for (const char* bad : {"x", "Flowsheet/Streams", "/a~", "/a~2"})
    EXPECT_THROW(SplitPointer(bad), Failure) << bad;
}

TEST(JsonPointer, EscapesTokensSoTheyRoundTrip) {
  for (const char* token : {"plain", "a/b", "m~n", "~1", ""})
    EXPECT_EQ(SplitPointer(std::string("/").append(EscapePointerToken(token))),
              std::vector<std::string>{token});
}

TEST(JsonPointer, ReadsArrayPositionsStrictly) {
  const struct {
    const char* token;
    std::size_t size;
    std::optional<std::size_t> index;
  } cases[] = {
      {"0", 1, 0},
      {"12", 13, 12},
      {"13", 13, std::nullopt},
      {"01", 5, std::nullopt},
      {"-1", 5, std::nullopt},
      {"", 5, std::nullopt},
      {"1a", 20, std::nullopt},
      {"-", 5, std::nullopt},
      {"99999999999999999999999", 5, std::nullopt},
  };
  // Only plain digits with no leading zero, below the size, are a position. "13" of 13 is past the
  // end, "-" is refused, and a run of digits too long to fit gives nothing instead of wrapping.
  for (const auto& k : cases) EXPECT_EQ(PointerIndex(k.token, k.size), k.index) << k.token;
}

}  // namespace
}  // namespace fenwold::sim
