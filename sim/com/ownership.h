#ifndef FENWOLD_SIM_COM_OWNERSHIP_H_
#define FENWOLD_SIM_COM_OWNERSHIP_H_

// What the program may end of the simulator when it lets it go: only what it
// made itself. The user's application is never quit and the user's case
// never closed.

namespace fenwold::sim::com {

// What was found about the session, before and after the case was opened.
struct Found {
  // An application of the member table's class was running before the first
  // open.
  bool application_was_running = false;
  // The case's application is that running application (COM identity).
  bool same_application = false;
  // The case was open in the simulator before this program opened it.
  bool case_was_open = false;
};

struct Ending {
  bool close_case = false;
  bool quit_application = false;
};

// A case that was open is read as it stands and ended not at all; an
// application that was not running, or one other than the running one, was
// started for this program and is quit (its cases with it); a case this
// program opened in the running application is closed, and the application
// left running.
Ending WhatToEnd(const Found& found);

}  // namespace fenwold::sim::com

#endif  // FENWOLD_SIM_COM_OWNERSHIP_H_
