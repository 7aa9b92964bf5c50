// Placements in Qt's settings store: each window's own keys, read and written.
#include "app/qt/placement.h"

#include <gtest/gtest.h>

#include <QSettings>

#include "app_test_support.h"

namespace fenwold::app {
namespace {

using testing::ClearSettings;
using testing::ProgramSettings;
using testing::Store;
using testing::Stored;

// Each window reads and writes its own keys, with its own defaults.
TEST(PlacementTest, ReadsEachKeyOrItsDefault) {
  // Starts from an empty store, so both reads below give each window's defaults.
  ClearSettings();
  QSettings settings = ProgramSettings();
  EXPECT_EQ(ReadPlacement(settings, kMainPlacement), (Placement{1000, 1000, 6000, 3500}));
  EXPECT_EQ(ReadPlacement(settings, kViewPlacement), (Placement{1500, 1500, 16500, 11250}));

  Store("MainLeft", "2000");
  // A value that is not a number reads as its default, so MainTop stays 1000.
  Store("MainTop", "not a number");
  Store("MainHeight", "4000");
  Store("ViewWidth", "9000");
  QSettings edited = ProgramSettings();
  EXPECT_EQ(ReadPlacement(edited, kMainPlacement), (Placement{2000, 1000, 6000, 4000}));
  // Only ViewWidth was changed for this window; the Main keys have no effect on it.
  EXPECT_EQ(ReadPlacement(edited, kViewPlacement), (Placement{1500, 1500, 9000, 11250}));
}

TEST(PlacementTest, WritesTheFourKeysInSectionSettings) {
  ClearSettings();
  {
    QSettings settings = ProgramSettings();
    WritePlacement(settings, kMainPlacement, Placement{1000, 1500.5f, 6000, 3500});
  }
  EXPECT_EQ(Stored("MainLeft"), "1000");
  // Fractions are stored as written, not rounded.
  EXPECT_EQ(Stored("MainTop"), "1500.5");
  EXPECT_EQ(Stored("MainWidth"), "6000");
  EXPECT_EQ(Stored("MainHeight"), "3500");
  EXPECT_EQ(Stored("ViewLeft"), "(absent)");
  // Every key sits in the one group, Settings.
  EXPECT_EQ(ProgramSettings().childGroups(), QStringList{"Settings"});
  {
    QSettings settings = ProgramSettings();
    WritePlacement(settings, kViewPlacement, Placement{-300, 0, 12000, 9000.25f});
  }
  EXPECT_EQ(Stored("ViewLeft"), "-300");
  EXPECT_EQ(Stored("ViewTop"), "0");
  EXPECT_EQ(Stored("ViewWidth"), "12000");
  EXPECT_EQ(Stored("ViewHeight"), "9000.25");
  // Writing the view's placement leaves the main window's keys as they were.
  EXPECT_EQ(Stored("MainLeft"), "1000");
}

}  // namespace
}  // namespace fenwold::app
