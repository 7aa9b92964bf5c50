#ifndef FENWOLD_APP_SHARED_TEXTS_H_
#define FENWOLD_APP_SHARED_TEXTS_H_

// The texts of the window programs' own windows, in one place for every front
// end: the main window's caption and menus, the selection dialog, the progress
// window. An ampersand marks the access key of a caption. The conversion's
// messages are the command's own (convert/messages.h); the About box's texts
// are in app/shared/about_box.h.

namespace fenwold::app::texts {

inline constexpr char kMainCaption[] = "Dravik Fenwold";
inline constexpr char kMenuFile[] = "&File";
inline constexpr char kMenuFileConvert[] = "C&onvert";
inline constexpr char kMenuExit[] = "E&xit";
inline constexpr char kMenuHelp[] = "&Help";
inline constexpr char kMenuHelpAbout[] = "&About";

inline constexpr char kPickCaption[] = "Select Column";
inline constexpr char kPickFrame[] = "Select Column";
inline constexpr char kPickLabel[] = "Select unit to convert.";
inline constexpr char kOk[] = "OK";

inline constexpr char kCancel[] = "Cancel";

}  // namespace fenwold::app::texts

#endif  // FENWOLD_APP_SHARED_TEXTS_H_
