#ifndef FENWOLD_APP_SHARED_PROGRAM_H_
#define FENWOLD_APP_SHARED_PROGRAM_H_

// The program's names. The title heads every message box and names the
// program in the per-user settings store.
//
// Where the settings land:
//   Linux (Qt):     $XDG_CONFIG_HOME/Dravik/Fenwold.conf (default ~/.config/...),
//                   an INI file with the section [Settings] (kOrganization is
//                   the folder)
//   Windows (Win32): HKEY_CURRENT_USER\Software\Fenwold\Settings, one text
//                   value a key

namespace fenwold::app {

inline constexpr char kProgramTitle[] = "Fenwold";
inline constexpr char kOrganization[] = "Dravik";

}  // namespace fenwold::app

#endif  // FENWOLD_APP_SHARED_PROGRAM_H_
