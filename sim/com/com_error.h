#ifndef FENWOLD_SIM_COM_COM_ERROR_H_
#define FENWOLD_SIM_COM_COM_ERROR_H_

// Turning what COM reports into the one Failure type: the place it concerned,
// then the server's own description when it gave one, else the HRESULT and
// the system's text for it.

#include <windows.h>

#include <string>

namespace fenwold::sim::com {

// "0x80020006 (Unknown name.)"
std::string HresultText(HRESULT hr);

// Throws Failure "`what`: " + HresultText(hr) unless hr succeeded.
void Check(HRESULT hr, const std::string& what);

// What `hr` means to a user who asked the simulator to open a case, in words
// of our own (Wine, and Windows for many codes, has no text for them), with
// the code after them; the system's text where our table has none.
// `simulator_case` tells whether the file begins as a case the simulator
// saved, which decides what a missing registration for .hsc means.
std::string OpenFailureText(HRESULT hr, bool simulator_case);

// What `hr` means for a call that found the session with the simulator over
// (MeansServerGone or MeansNoAnswer), in words of our own with the code
// after them: "the simulator stopped answering (0x800706BE)".
std::string SessionFailureText(HRESULT hr);

// Whether `hr` says a call was given up as unanswered, or refused as busy,
// for longer than the wait limit (message_filter.h).
bool MeansNoAnswer(HRESULT hr);

// Whether `hr` says the server is gone (its process ended, or the connection
// to it broke), rather than that one call failed: no later call can be
// answered either.
bool MeansServerGone(HRESULT hr);

// The reason of a failed Invoke: EXCEPINFO's description and source when the
// server filled them in (DISP_E_EXCEPTION), else the HRESULT's text. Frees
// the texts of `info`.
std::string InvokeReason(HRESULT hr, EXCEPINFO& info);

}  // namespace fenwold::sim::com

#endif  // FENWOLD_SIM_COM_COM_ERROR_H_
