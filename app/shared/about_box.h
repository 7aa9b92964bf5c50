#ifndef FENWOLD_APP_SHARED_ABOUT_BOX_H_
#define FENWOLD_APP_SHARED_ABOUT_BOX_H_

// The About box as every front end builds it: its caption, outer size, and
// each control's text and place in twips (left, top within the box, width,
// height). The notice line is the project's copyright and licence (see
// LICENSE). The four support contacts are set when the program is built
// (CMake cache variables FENWOLD_SUPPORT_TELEPHONE, _FAX, _EMAIL and _WEB), so
// that whoever ships it names their own support; unset, a contact is empty
// after its "Tel : " etc.

#include <array>
#include <string>

#include "app/shared/twips.h"

namespace fenwold::app::about {

inline constexpr char kNotice[] = "\u00a9 The Fenwold developers, MIT License";
inline constexpr char kTelephone[] = FENWOLD_SUPPORT_TELEPHONE;
inline constexpr char kFax[] = FENWOLD_SUPPORT_FAX;
inline constexpr char kEmail[] = FENWOLD_SUPPORT_EMAIL;
inline constexpr char kWeb[] = FENWOLD_SUPPORT_WEB;

inline constexpr char kCaption[] = "About Fenwold";
// The box's size with its frame and title bar.
inline constexpr double kOuterWidth = 4680;
inline constexpr double kOuterHeight = 3990;

// The maker's logo, without a border.
inline constexpr TwipsBox kPicture1 = {360, 240, 2205, 600};

struct Label {
  const char* name;  // lblTitl (black text), Label1 .. Label6
  std::string text;  // UTF-8
  TwipsBox place;
};
// The labels, top to bottom.
std::array<Label, 7> Labels();

// OK: the default and the cancel button, so Enter and Escape press it.
inline constexpr char kOkName[] = "cmdOK";
inline constexpr TwipsBox kOkPlace = {1440, 3120, 1260, 345};

}  // namespace fenwold::app::about

#endif  // FENWOLD_APP_SHARED_ABOUT_BOX_H_
