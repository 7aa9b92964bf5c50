#ifndef FENWOLD_APP_SHARED_PICK_LAYOUT_H_
#define FENWOLD_APP_SHARED_PICK_LAYOUT_H_

// The selection dialog `pick` as every front end lays it out, in twips: its
// client area and each control's place. Label1 is placed within Frame1 (a
// front end that makes it a sibling of the frame places it with Within); the
// others within the client area. sel_list's place is that of its text field,
// over Frame1.

#include "app/shared/twips.h"

namespace fenwold::app::pick_layout {

inline constexpr TwipsBox kClient = {0, 0, 4965, 2910};
inline constexpr TwipsBox kFrame1 = {360, 240, 4095, 1455};
inline constexpr TwipsBox kLabel1 = {240, 360, 3375, 495};  // within Frame1
inline constexpr TwipsBox kSelList = {600, 1080, 3495, 315};
inline constexpr TwipsBox kOkbt = {1680, 2280, 1575, 375};

}  // namespace fenwold::app::pick_layout

#endif  // FENWOLD_APP_SHARED_PICK_LAYOUT_H_
