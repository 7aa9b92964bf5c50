// What the selection dialog's OK hands back: the entry picked, a column typed
// exactly as listed, and nothing for any other text.
#include "app/shared/pick_result.h"

#include <gtest/gtest.h>

namespace fenwold::app {
namespace {

TEST(PickResultTest, PickedEntryOrAListedNameTyped) {
  const std::vector<std::string> entries = {"T-100", "T-101", "Absorber é漢"};
  const struct {
    const char* label;
    int position;
    const char* typed;
    const char* handed_back;
  } cases[] = {
      {"the second picked", 1, "T-101", "T-101"},
      {"picked: the text field is the entry's", 0, "T-100", "T-100"},
      {"a listed name typed", -1, "T-101", "T-101"},
      {"a listed name with letters outside ASCII typed", -1, "Absorber é漢", "Absorber é漢"},
      {"nothing picked or typed", -1, "", ""},
      {"a name that is no entry", -1, "T-999", ""},
      {"a listed name in other letter case", -1, "t-100", ""},
      {"part of a listed name", -1, "T-10", ""},
      {"a listed name with a blank after it", -1, "T-100 ", ""},
      {"a listed name with a blank before it", -1, " T-100", ""},
  };
  for (const auto& c : cases)
    EXPECT_EQ(PickedName(entries, c.position, c.typed), c.handed_back) << c.label;
  EXPECT_EQ(PickedName({}, -1, ""), "") << "an empty list";
}

}  // namespace
}  // namespace fenwold::app
