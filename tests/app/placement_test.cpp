// Placement values: twips to pixels, the stored text, reading it back.
#include "app/placement.h"

#include <gtest/gtest.h>

#include <QSettings>

#include "app/twips.h"
#include "app_test_support.h"

namespace fenwold::app {
namespace {

using testing::ClearSettings;
using testing::ProgramSettings;
using testing::Store;
using testing::Stored;

// A screen inch is 1440 twips, so at 96 dpi a pixel is 15 twips. TwipsToPixels rounds to the
// nearest pixel, and PixelsToTwips goes back: 67 pixels give 67 * 15 = 1005 twips.
TEST(TwipsTest, PixelsAtTheScreensDpi) {
  const struct {
    double twips;
    double dpi;
    int pixels;
  } cases[] = {
      {1000, 96, 67},    // 66.67 rounds up
      {6000, 96, 400},   // the default width
      {3500, 96, 233},   // 233.33 rounds down
      {1440, 120, 120},  // an inch is the dpi
      {-1500, 96, -100}, {0, 144, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.twips << " twips at " << c.dpi);
    EXPECT_EQ(TwipsToPixels(c.twips, c.dpi), c.pixels);
  }
  EXPECT_EQ(PixelsToTwips(67, 96), 1005.0f);
  EXPECT_EQ(PixelsToTwips(100, 120), 1200.0f);
  EXPECT_EQ(PixelsToTwips(1, 144), 10.0f);
}

TEST(PlacementTest, StoredTextIsTheShortestPlainDecimal) {
  const struct {
    float value;
    const char* text;
  } cases[] = {
      {1000, "1000"},  // no decimal point
      {6000, "6000"},         {0, "0"},
      {-1500, "-1500"},                       // a left edge on a screen left of the first
      {1234.5f, "1234.5"},    {0.1f, "0.1"},  // the float nearest 0.1 reads back from "0.1"
      {100000, "100000"},                     // never an exponent
      {16777216, "16777216"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PlacementText(c.value), c.text);
    // No case holds the default of -1, so a text that fails to read back shows up as -1.
    EXPECT_EQ(PlacementValue(QString(c.text), -1), c.value);
  }
}

// Only a whole, finite, single-precision number is read, with blanks around it allowed. Anything
// else gives the default, here 7: "12abc" and "1,000" are only partly a number, and "1e40"
// overflows a float.
TEST(PlacementTest, TextThatIsNoFiniteNumberGivesTheDefault) {
  const struct {
    const char* text;
    float value;
  } cases[] = {
      {"2500", 2500}, {" 2500 ", 2500}, {"1e3", 1000}, {"-15", -15}, {"", 7},     {"abc", 7},
      {"12abc", 7},   {"1,000", 7},     {"nan", 7},    {"inf", 7},   {"1e40", 7},  // beyond single
                                                                                   // precision
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(PlacementValue(QString(c.text), 7), c.value);
  }
}

// Each window reads and writes its own keys, with its own defaults.
TEST(PlacementTest, ReadsEachKeyOrItsDefault) {
  // With the settings cleared every key is absent, so each window's own defaults show.
  ClearSettings();
  QSettings settings = ProgramSettings();
  EXPECT_EQ(ReadPlacement(settings, kMainPlacement), (Placement{1000, 1000, 6000, 3500}));
  EXPECT_EQ(ReadPlacement(settings, kViewPlacement), (Placement{1500, 1500, 16500, 11250}));

  Store("MainLeft", "2000");
  // An unreadable key falls back to its own default alone; the other keys keep what was stored.
  Store("MainTop", "not a number");
  Store("MainHeight", "4000");
  // A key of one window leaves the other window's placement as it was.
  Store("ViewWidth", "9000");
  // A new QSettings object reads what Store wrote through another one.
  QSettings edited = ProgramSettings();
  EXPECT_EQ(ReadPlacement(edited, kMainPlacement), (Placement{2000, 1000, 6000, 4000}));
  EXPECT_EQ(ReadPlacement(edited, kViewPlacement), (Placement{1500, 1500, 9000, 11250}));
}

TEST(PlacementTest, WritesTheFourKeysInSectionSettings) {
  ClearSettings();
  {
    QSettings settings = ProgramSettings();
    WritePlacement(settings, kMainPlacement, Placement{1000, 1500.5f, 6000, 3500});
  }
  EXPECT_EQ(Stored("MainLeft"), "1000");
  EXPECT_EQ(Stored("MainTop"), "1500.5");
  EXPECT_EQ(Stored("MainWidth"), "6000");
  EXPECT_EQ(Stored("MainHeight"), "3500");
  EXPECT_EQ(Stored("ViewLeft"), "(absent)");
  // Only the group Settings exists: the keys are written nowhere else.
  EXPECT_EQ(ProgramSettings().childGroups(), QStringList{"Settings"});
  {
    QSettings settings = ProgramSettings();
    WritePlacement(settings, kViewPlacement, Placement{-300, 0, 12000, 9000.25f});
  }
  EXPECT_EQ(Stored("ViewLeft"), "-300");
  EXPECT_EQ(Stored("ViewTop"), "0");
  EXPECT_EQ(Stored("ViewWidth"), "12000");
  EXPECT_EQ(Stored("ViewHeight"), "9000.25");
  // Writing the view's keys leaves the main window's keys as they were.
  EXPECT_EQ(Stored("MainLeft"), "1000");
}

}  // namespace
}  // namespace fenwold::app
