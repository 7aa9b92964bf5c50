#ifndef FENWOLD_SIM_COM_OWNERSHIP_H_
#define FENWOLD_SIM_COM_OWNERSHIP_H_

// What the program may end of the simulator when it lets it go: only what it
// made itself. The user's application is never quit and the user's case
// never closed. An application counts as started by this program only on
// positive evidence, never for want of finding the user's: a user may run a
// version of the simulator whose application the lookup cannot see.

namespace fenwold::sim::com {

// What was found about the session, before and after the case was opened.
struct Found {
  // The case was open in the simulator before this program opened it.
  bool case_was_open = false;
  // The case's application is the application of the member table's class
  // that was running before the first open (COM identity): the user's.
  bool users_application = false;
  // One new process of the server's program appeared as the case was opened
  // (started_server.h).
  bool new_server_process = false;
  // The case's application answered that it is not visible, as an
  // application started through automation is; one a user starts is.
  bool application_hidden = false;
};

struct Ending {
  bool close_case = false;
  bool quit_application = false;
  // The application is left running although it may have been started for
  // this program: the user is told so (kLeftRunning, com_simulator.h).
  bool say_left_running = false;
};

// A case that was open is read as it stands and ended not at all. A case
// this program opened in the user's application is closed, and the
// application left running. An application that a new server process of this
// open serves and that is hidden was started for this program, and is quit
// (its cases with it). Any other: the case is closed, the application left
// running, and that said.
Ending WhatToEnd(const Found& found);

}  // namespace fenwold::sim::com

#endif  // FENWOLD_SIM_COM_OWNERSHIP_H_
