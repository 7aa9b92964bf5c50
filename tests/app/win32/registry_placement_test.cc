// Placements in the registry: HKEY_CURRENT_USER\Software\Fenwold\Settings,
// one text value a key, each window's own keys.
#include "app/win32/registry_placement.h"

#include <gtest/gtest.h>

#include "win32_test_support.h"

namespace fenwold::app::win32 {
namespace {

using testing::ClearSettings;
using testing::Store;
using testing::Stored;

// The path is relative to HKEY_CURRENT_USER, which is the root every call in these tests passes
// with it.
TEST(RegistryPlacementTest, KeyOfTheProgramsTitleAndSection) {
  EXPECT_EQ(SettingsKeyPath(), L"Software\\Fenwold\\Settings");
}

TEST(RegistryPlacementTest, WritesTextValuesReadBackAsTheyWere) {
  // Deleting the whole key first keeps values left by another test from showing through.
  ClearSettings();
  // The fraction in the top and the negative height check that each number is written as its plain
  // text.
  WritePlacement(kMainPlacement, {1000, 1500.5f, 6000, -3500});
  const struct {
    const wchar_t* name;
    const char* text;
  } values[] = {{L"MainLeft", "1000"},
                {L"MainTop", "1500.5"},
                {L"MainWidth", "6000"},
                {L"MainHeight", "-3500"}};
  for (const auto& v : values) {
    SCOPED_TRACE(Utf8(v.name));
    EXPECT_EQ(Stored(v.name), v.text);
    DWORD type = 0;
    // With RRF_RT_ANY and no buffer, this call only reports the value's type, which must be text
    // rather than a number type.
    RegGetValueW(HKEY_CURRENT_USER, SettingsKeyPath().c_str(), v.name, RRF_RT_ANY, &type, nullptr,
                 nullptr);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
  }
  // Writing the main placement leaves the view's keys unwritten.
  EXPECT_EQ(Stored(L"ViewLeft"), "(absent)");
  EXPECT_EQ(ReadPlacement(kMainPlacement), (Placement{1000, 1500.5f, 6000, -3500}));
}

// Each key alone: missing, not a number, or not text gives its default.
TEST(RegistryPlacementTest, ReadsEachValueOrItsDefault) {
  ClearSettings();
  // With the key deleted, every field of each window falls back to its default.
  EXPECT_EQ(ReadPlacement(kMainPlacement), (Placement{1000, 1000, 6000, 3500}));
  EXPECT_EQ(ReadPlacement(kViewPlacement), (Placement{1500, 1500, 16500, 11250}));

  Store(L"MainLeft", L"2000");
  // Only the top is not a number, so it alone falls back to 1000.
  Store(L"MainTop", L"not a number");
  Store(L"MainHeight", L" 4000 ");
  const DWORD number = 5000;
  // A REG_DWORD is not text, so the width is read as its default of 6000 even though 5000 is
  // stored.
  RegSetKeyValueW(HKEY_CURRENT_USER, SettingsKeyPath().c_str(), L"MainWidth", REG_DWORD, &number,
                  sizeof number);
  Store(L"ViewWidth", L"9000");
  // The padded " 4000 " still reads as 4000, while ViewWidth changes only the view's placement.
  EXPECT_EQ(ReadPlacement(kMainPlacement), (Placement{2000, 1000, 6000, 4000}));
  EXPECT_EQ(ReadPlacement(kViewPlacement), (Placement{1500, 1500, 9000, 11250}));
}

}  // namespace
}  // namespace fenwold::app::win32
