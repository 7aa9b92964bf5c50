// The selection dialog's layout, shared by the front ends: every control
// inside the client area, the label and the list inside the frame, and OK
// clear of the frame.
#include "app/shared/pick_layout.h"

#include <gtest/gtest.h>

namespace fenwold::app {
namespace {

// True when every edge of inner lies within outer's, touching allowed: a box ending exactly at
// outer.left + outer.width still counts as inside.
bool Inside(const TwipsBox& outer, const TwipsBox& inner) {
  return inner.left >= outer.left && inner.top >= outer.top &&
         inner.left + inner.width <= outer.left + outer.width &&
         inner.top + inner.height <= outer.top + outer.height;
}

// Strict comparisons on both axes, so boxes that only share an edge do not overlap: a.left +
// a.width == b.left gives false.
bool Overlap(const TwipsBox& a, const TwipsBox& b) {
  return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
         b.top < a.top + a.height;
}

// Within shifts place by the container's left and top and keeps its size: a container at 360,240
// and a place at 240,360 give 600,600.
TEST(PickLayoutTest, WithinPlacesInTheContainersCoordinates) {
  const struct {
    TwipsBox container, place, expected;
  } cases[] = {
      {{0, 0, 4965, 2910}, {240, 360, 3375, 495}, {240, 360, 3375, 495}},
      {{360, 240, 4095, 1455}, {240, 360, 3375, 495}, {600, 600, 3375, 495}},
      {{-100, 50, 10, 10}, {30, 40, 5, 6}, {-70, 90, 5, 6}},
  };
  for (const auto& c : cases) {
    const TwipsBox got = Within(c.container, c.place);
    EXPECT_EQ(got.left, c.expected.left);
    EXPECT_EQ(got.top, c.expected.top);
    EXPECT_EQ(got.width, c.expected.width);
    EXPECT_EQ(got.height, c.expected.height);
  }
}

TEST(PickLayoutTest, ControlsLieInsideTheirContainersAndOkClearOfTheFrame) {
  using namespace pick_layout;
  // Label1's place is relative to Frame1, so it is moved into Frame1's coordinates first, while
  // sel_list is compared as it stands.
  const TwipsBox label = Within(kFrame1, kLabel1);
  const struct {
    const char* name;
    TwipsBox outer, inner;
  } inside[] = {
      {"Frame1 in the client area", kClient, kFrame1},
      {"Label1 in Frame1", kFrame1, label},
      {"sel_list in Frame1", kFrame1, kSelList},
      {"okbt in the client area", kClient, kOkbt},
  };
  for (const auto& c : inside) EXPECT_TRUE(Inside(c.outer, c.inner)) << c.name;
  EXPECT_FALSE(Overlap(kOkbt, kFrame1)) << "okbt over Frame1";
}

}  // namespace
}  // namespace fenwold::app
