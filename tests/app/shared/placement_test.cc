// What both window programs share: twips to pixels, the stored text of a
// placement value and reading it back, and which placement a window opens at
// and saves.
#include "app/shared/placement.h"

#include <gtest/gtest.h>

#include <vector>

#include "app/shared/twips.h"

namespace fenwold::app {
namespace {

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
    EXPECT_EQ(PlacementValue(c.text, -1), c.value);
  }
}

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
    EXPECT_EQ(PlacementValue(c.text, 7), c.value);
  }
}

TEST(PlacementTest, TextBeyondWhatFromCharsTakesAlone) {
  // A plus sign is a number's own; a doubled sign or blanks inside are not.
  EXPECT_EQ(PlacementValue("+2500", 7), 2500);
  EXPECT_EQ(PlacementValue("+-2500", 7), 7);
  EXPECT_EQ(PlacementValue("25 00", 7), 7);
  EXPECT_EQ(PlacementValue("\t2500\r\n", 7), 2500);
}

// Twips of an edited setting far beyond any screen still give pixels within
// int's range, so that the check below can refuse them.
TEST(TwipsTest, HugeValuesStayWithinRange) {
  EXPECT_EQ(TwipsToPixels(1e30, 96), 1000000000);
  EXPECT_EQ(TwipsToPixels(-1e30, 96), -1000000000);
}

// Two monitors side by side at 96 dpi (15 twips a pixel), the second's work
// area left of the first and shorter.
const std::vector<PixelRect> kMonitors = {{0, 0, 1280, 984}, {-1024, 200, 1024, 728}};

TEST(PlacementTest, OpensWhereStoredWhenOnSomeMonitor) {
  const Placement defaults = kMainPlacement.defaults;
  const struct {
    const char* name;
    Placement stored;
    bool opens_there;
  } cases[] = {
      {"the defaults", defaults, true},
      {"on the second monitor", {-9000, 4500, 6000, 3500}, true},
      {"one pixel over the first's right edge", {(1280 - 1) * 15, 0, 6000, 3500}, true},
      {"just right of the first", {1280 * 15, 0, 6000, 3500}, false},
      {"above both", {0, -3500, 6000, 3500}, false},
      {"below the second, beside the first", {-9000, 928 * 15, 6000, 3500}, false},
      {"left of both", {-150000, 1500, 6000, 3500}, false},
      {"of no size", {1500, 1500, 0, 3500}, false},
      {"of a negative size", {1500, 1500, 6000, -3500}, false},
      {"beyond any screen", {1e30f, 0, 6000, 3500}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PlacementToOpen(c.stored, kMainPlacement, 96, 96, kMonitors),
              c.opens_there ? c.stored : defaults);
  }
  EXPECT_EQ(PlacementToOpen(defaults, kMainPlacement, 96, 96, {}), defaults)
      << "no monitor known: the defaults";
}

// The outer rectangle the view opens at lies wholly on one screen's work
// area: a placement larger than the area shrinks to it, then one that sticks
// out is moved in, on the screen it shares most with. The main window opens
// where the user left it, unless that is on no screen at all.
TEST(PlacementTest, OpensFittedToTheScreen) {
  const Placement view = kViewPlacement.defaults;  // 100, 100, 1100 x 750 at 96 dpi
  const std::vector<PixelRect> laptop = {{0, 0, 1366, 768}};
  const std::vector<PixelRect> laptop_with_panel = {{0, 0, 1366, 728}};
  // 2560 x 1440 at 192 dots per inch, in the screen's own pixels (a front end
  // aware of each monitor's DPI) and in the logical pixels of a front end
  // that scales by 2 (half as many, at 96).
  const std::vector<PixelRect> large = {{0, 0, 2560, 1440}};
  const std::vector<PixelRect> large_scaled = {{0, 0, 1280, 720}};
  const struct {
    const char* name;
    Placement stored;
    const PlacementKeys& keys;
    double dpi;
    const std::vector<PixelRect>& areas;
    PixelRect outer;
  } cases[] = {
      {"view defaults, 1366 x 768", view, kViewPlacement, 96, laptop, {100, 18, 1100, 750}},
      {"view defaults, 1366 x 768 with a panel",
       view,
       kViewPlacement,
       96,
       laptop_with_panel,
       {100, 0, 1100, 728}},
      {"view defaults, 2560 x 1440 at 192", view, kViewPlacement, 192, large, {200, 0, 2200, 1440}},
      {"view defaults, 2560 x 1440 scaled by 2",
       view,
       kViewPlacement,
       96,
       large_scaled,
       {100, 0, 1100, 720}},
      {"main defaults, 1366 x 768",
       kMainPlacement.defaults,
       kMainPlacement,
       96,
       laptop,
       {67, 67, 400, 233}},
      {"main defaults, 2560 x 1440 at 192",
       kMainPlacement.defaults,
       kMainPlacement,
       192,
       large,
       {133, 133, 800, 467}},
      {"inside: as stored",
       {3000, 1500, 9000, 6000},
       kViewPlacement,
       96,
       laptop,
       {200, 100, 600, 400}},
      {"over the right and bottom edges",
       {18000, 9000, 9000, 6000},
       kViewPlacement,
       96,
       laptop,
       {766, 368, 600, 400}},
      {"over the left and top edges",
       {-3000, -1500, 9000, 6000},
       kViewPlacement,
       96,
       laptop,
       {0, 0, 600, 400}},
      {"larger than the screen both ways",
       {-1500, 1500, 24000, 15000},
       kViewPlacement,
       96,
       laptop,
       {0, 0, 1366, 768}},
      {"main window partly off: as the user left it",
       {-3000, -1500, 9000, 6000},
       kMainPlacement,
       96,
       laptop,
       {-200, -100, 600, 400}},
      {"main window larger than the screen: as the user left it",
       {-1500, 1500, 24000, 15000},
       kMainPlacement,
       96,
       laptop,
       {-100, 100, 1600, 1000}},
      {"off every screen: the defaults, fitted",
       {-150000, 1500, 9000, 6000},
       kViewPlacement,
       96,
       laptop,
       {100, 18, 1100, 750}},
      // The second monitor, left of the first, is shorter and lower.
      {"below the second monitor's bottom",
       {-9000, 12000, 6000, 3500},
       kViewPlacement,
       96,
       kMonitors,
       {-600, 695, 400, 233}},
      {"mostly on the second monitor",
       {-4500, 4500, 6000, 3500},
       kViewPlacement,
       96,
       kMonitors,
       {-400, 300, 400, 233}},
      {"mostly on the first monitor",
       {-1500, 4500, 6000, 3500},
       kViewPlacement,
       96,
       kMonitors,
       {0, 300, 400, 233}},
      {"taller than the second monitor",
       {-9000, 3000, 6000, 12000},
       kViewPlacement,
       96,
       kMonitors,
       {-600, 200, 400, 728}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PixelsToOpen(c.stored, c.keys, c.dpi, c.dpi, c.areas), c.outer);
  }
}

TEST(PlacementTest, FittingLeavesARectangleInsideAlone) {
  for (const PixelRect& inside :
       {PixelRect{0, 0, 1280, 984}, PixelRect{-1024, 200, 1024, 728}, PixelRect{10, 20, 30, 40}}) {
    EXPECT_EQ(FitToArea(inside, kMonitors), inside);
  }
  EXPECT_EQ(FitToArea({5000, 5000, 300, 200}, {}), (PixelRect{5000, 5000, 300, 200}))
      << "no area known: as it is";
  EXPECT_EQ(FitToArea({5000, 5000, 300, 200}, kMonitors), (PixelRect{980, 784, 300, 200}))
      << "on no area: onto the first";
}

TEST(PlacementTest, PixelsAtEachAxisDpi) {
  EXPECT_EQ(PlacementPixels({1000, 1000, 6000, 3500}, 96, 96), (PixelRect{67, 67, 400, 233}));
  EXPECT_EQ(PlacementPixels({1000, 1000, 6000, 3500}, 144, 96), (PixelRect{100, 67, 600, 233}));
}

// Saved without a change, a placement stores the values it was read with,
// even where they are not whole pixels; a changed value is stored anew.
TEST(PlacementTest, SavesUnchangedValuesAsTheyWereRead) {
  const Placement read = {1000, 1000, 6000, 3500};
  EXPECT_EQ(PlacementToSave({67, 67, 400, 233}, 96, 96, read), read);
  EXPECT_EQ(PlacementToSave({68, 67, 400, 300}, 96, 96, read), (Placement{1020, 1000, 6000, 4500}));
  EXPECT_EQ(PlacementToSave({100, 67, 600, 233}, 144, 96, read), read);
  EXPECT_EQ(PlacementToSave({67, 67, 400, 233}, 144, 96, read), (Placement{670, 1000, 4000, 3500}));
}

}  // namespace
}  // namespace fenwold::app
