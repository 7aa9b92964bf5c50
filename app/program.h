#ifndef FENWOLD_APP_PROGRAM_H_
#define FENWOLD_APP_PROGRAM_H_

// The program's names. The title heads every message box and names the
// program in the per-user settings store; the organization is the folder (or
// registry key) the settings live under.
//
// Where the settings land (QSettings, native format):
//   Linux:   $XDG_CONFIG_HOME/Dravik/Fenwold.conf (default ~/.config/...),
//            an INI file with the section [Settings]
//   Windows: HKEY_CURRENT_USER\Software\Dravik\Fenwold\Settings

namespace fenwold::app {

inline constexpr char kProgramTitle[] = "Fenwold";
inline constexpr char kOrganization[] = "Dravik";

}  // namespace fenwold::app

#endif  // FENWOLD_APP_PROGRAM_H_
