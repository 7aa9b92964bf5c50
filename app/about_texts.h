#ifndef FENWOLD_APP_ABOUT_TEXTS_H_
#define FENWOLD_APP_ABOUT_TEXTS_H_

// The maker's texts of the About box, in one place. The notice line is the
// project's copyright and licence (see LICENSE). The four support contacts
// are set when the program is built (CMake cache variables
// FENWOLD_SUPPORT_TELEPHONE, _FAX, _EMAIL and _WEB), so that whoever ships it
// names their own support; unset, a contact is empty after its "Tel : " etc.

namespace fenwold::app::about {

inline constexpr char kNotice[] = "\u00a9 The Fenwold developers, MIT License";
inline constexpr char kTelephone[] = FENWOLD_SUPPORT_TELEPHONE;
inline constexpr char kFax[] = FENWOLD_SUPPORT_FAX;
inline constexpr char kEmail[] = FENWOLD_SUPPORT_EMAIL;
inline constexpr char kWeb[] = FENWOLD_SUPPORT_WEB;

}  // namespace fenwold::app::about

#endif  // FENWOLD_APP_ABOUT_TEXTS_H_
