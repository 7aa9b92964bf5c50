// JSON text as the recording writes it: every double reads back bit for bit,
// and every text reads back as given, or with faulty UTF-8 replaced and said.

#include "sim/json_text.h"

#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>

namespace fenwold::sim {
namespace {

TEST(JsonText, NumbersReadBackBitForBit) {
  for (const double value :
       {0.0, -0.0, 0.1, 1e-7, -32767.0, 1e21, 123456789012345680.0, 12345678901234567000.0,
        std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max(),
        -std::numeric_limits<double>::min(), 2.0 / 3}) {
    JsonText out;
    out.Number(value);
    const double back = nlohmann::json::parse(out.text).get<double>();
    EXPECT_EQ(std::bit_cast<std::uint64_t>(back), std::bit_cast<std::uint64_t>(value)) << out.text;
  }
}

TEST(JsonText, TextsReadBackAsGiven) {
  const struct {
    std::string text;
    std::string read_back;
    bool replaced;
  } cases[] = {
      {"T-100", "T-100", false},
      {"a \"quoted\" back\\slash", "a \"quoted\" back\\slash", false},
      {"line\r\nbreak\t\x01", "line\r\nbreak\t\x01", false},
      {"Fl\xc3\xbcssig \xe2\x82\xac \xf0\x9f\x98\x80",
       "Fl\xc3\xbcssig \xe2\x82\xac \xf0\x9f\x98\x80", false},
      {"Latin-1 \xfc!", "Latin-1 \xef\xbf\xbd!", true},
      {"cut \xe2\x82", "cut \xef\xbf\xbd\xef\xbf\xbd", true},
      {"surrogate \xed\xa0\x80", "surrogate \xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd", true},
  };
  for (const auto& c : cases) {
    JsonText out;
    out.String(c.text);
    EXPECT_EQ(nlohmann::json::parse(out.text).get<std::string>(), c.read_back) << out.text;
    EXPECT_EQ(out.replaced, c.replaced) << out.text;
  }
}

}  // namespace
}  // namespace fenwold::sim
