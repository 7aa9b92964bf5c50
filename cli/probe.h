#ifndef FENWOLD_CLI_PROBE_H_
#define FENWOLD_CLI_PROBE_H_

// fenwold-convert CASE --probe [--write-map FILE]: what a user on a version of
// the simulator whose member table is wrong runs and sends back.
//
// On the objects of the case's first convertible column (the case, its
// application and flowsheet, the column operation and flowsheet, a column
// stage and its separation stage, a pump-around, the first fluid carrier and
// its fluid package, the first product that is a material stream, its fluid
// and its first phase), each reached by the first candidate path that gives
// an object, the probe asks, for every entry of the member table and each of
// its candidate paths, on the object that entry is asked of: whether the
// server knows the path (member by member, by name alone; "not told" where
// the lookup itself failed) and what one read of it returns (a text, number
// or flag with its value, an array of n numbers, a collection of n, a
// variable, an object). Output: one line per entry and candidate, then the
// candidate each entry settles on: the first that answered in the shape the
// converter expects of that entry.
//
// Under each entry it could not settle on an object it reached, the probe
// lists the members that object's type has (from the server's type
// information), nearest to the names the candidates tried first
// (nearest_names.h): a member that a version renamed is found there, for the
// user to put in a member file by hand. Where a candidate reached an object
// below the entry's (the Title of Title.Value), that object's members are
// listed too.
//
// With FILE, writes a member file (the format --member-map reads) with the
// settled candidate of every entry, and lists the entries it could not
// settle. FILE is replaced only when it is a member file already.
//
// The probe only reads: it never changes the case. Whether the simulator is
// quit afterwards is its caller's rule (one the user was running never is).

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "sim/member_map.h"
#include "sim/object.h"

namespace fenwold::cli {

// The backend's own access to members, under the server's names, bypassing
// the member table. Both may throw Failure.
struct MemberAccess {
  // Whether `object` knows `member`, by name alone (no value read).
  std::function<bool(const sim::Object& object, const std::string& member)> knows;
  // The member `member` of `object`, read once.
  std::function<sim::Object(const sim::Object& object, const std::string& member)> read;
  // Whether `value`, a value `read` returned, is a flag by its own type. A
  // backend may read a whole number as a flag and a flag as a number (as the
  // converter takes either for the other), so only the type tells which the
  // server answered. No call of the simulator.
  std::function<bool(const sim::Object& value)> is_flag;
  // The names of the members `object`'s type has, as the server's type
  // information lists them (no value read); empty when the server tells
  // none for it.
  std::function<std::vector<std::string>(const sim::Object& object)> members;
};

// Probes `the_case` as above against the table `members`. Returns the exit
// status: 0 when the probe ran (and FILE, if given, was written), 1 when the
// case has no object to probe or FILE could not be written. A failure that
// ends the session (the simulator gone, or a call unanswered too long: a
// Failure whose cause is not kCall) ends the probe there as it ends a
// conversion: no later call, the conversion's message and its reason on
// `err`, status 1 (kExitInterrupted for a call the user stopped), and FILE
// neither written nor replaced.
int Probe(const sim::Object& the_case, const sim::MemberMap& members, const MemberAccess& access,
          const std::optional<std::string>& write_map, std::ostream& out, std::ostream& err);

}  // namespace fenwold::cli

#endif  // FENWOLD_CLI_PROBE_H_
