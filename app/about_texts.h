#ifndef FENWOLD_APP_ABOUT_TEXTS_H_
#define FENWOLD_APP_ABOUT_TEXTS_H_

// The maker's texts of the About box, in one place. The notice line and the
// four support contacts are not known yet; until they are set here the box
// says so plainly instead of showing invented values.

namespace fenwold::app::about {

inline constexpr char kNotice[] = "Notice line not configured";
inline constexpr char kTelephone[] = "not configured";
inline constexpr char kFax[] = "not configured";
inline constexpr char kEmail[] = "not configured";
inline constexpr char kWeb[] = "not configured";

}  // namespace fenwold::app::about

#endif  // FENWOLD_APP_ABOUT_TEXTS_H_
