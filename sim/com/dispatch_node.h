#ifndef FENWOLD_SIM_COM_DISPATCH_NODE_H_
#define FENWOLD_SIM_COM_DISPATCH_NODE_H_

// The automation interface over IDispatch, late bound: every operation is
// one Invoke, and GetIDsOfNames once per type and member name (once per
// object and member name where the server tells no types, see type_ids.h).
// Members are asked for under the member path that the member table gives;
// values are never cached, only the DISPIDs of names, and the objects handed
// out most recently are kept referenced with their types (recent_objects.h).
// One member asked for is one call of the simulator (message_filter.h): the
// object's type (GetTypeInfo), the DISPIDs of its names and its Invokes wait
// the wait limit once in all, and any of them left unanswered, the type
// included, ends the session.
//
// Every failure is a Failure naming the member path asked for (from the case
// down, e.g. Case.Flowsheet.Operations.Item(0).IsValid), then the server's
// description and source when it gave them, else the HRESULT and its text.
// A failure that says the server is gone (MeansServerGone) has the cause
// kSimulatorGone, and so has every later call of the session, which is then
// not made.

#include <wrl/client.h>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "sim/com/recent_objects.h"
#include "sim/com/type_ids.h"
#include "sim/failure.h"
#include "sim/member_map.h"
#include "sim/object.h"

namespace fenwold::sim::com {

// What the objects of one opened case share.
struct Session {
  explicit Session(MemberMap table, std::size_t keep = RecentObjects::kCapacity)
      : members(std::move(table)), recent(keep) {}

  MemberMap members;
  TypeIds ids;
  RecentObjects recent;
  // Set when the server was found gone, or left a call unanswered too long:
  // from then on no call is made, and each fails at once with that cause.
  bool gone = false;
  Failure::Cause gone_cause = Failure::Cause::kSimulatorGone;

  // When `hr` says the server is gone or left the call unanswered (stopped
  // by the watch included), marks the session over and returns the words
  // for it: the server's own `reason` where it gave any, else ours. Any
  // other failure leaves the session as it is and returns nullopt.
  std::optional<std::string> EndedBy(HRESULT hr, const std::string& reason);
};

// The case object of `dispatch`, named `root` in failures.
Object DispatchObject(Microsoft::WRL::ComPtr<IDispatch> dispatch, std::string root,
                      std::shared_ptr<Session> session);

// A plain value the server returned (a text, a number, a flag, an array; by
// reference or not), named `path` in failures; VT_EMPTY and VT_NULL are the
// empty reference. Numbers may come as any numeric type; flags as
// VARIANT_BOOL, VT_I2 or VT_I4; arrays of numbers as arrays of R8, R4 or
// VARIANTs holding numbers; arrays of names as arrays of BSTRs or of VARIANTs
// holding BSTRs.
Object ValueObject(const VARIANT& value, std::string path);

// Whether `value` (an object ValueObject or a read handed out) is a flag by
// its own type, a VARIANT_BOOL: Boolean() also reads VT_I2 and VT_I4, and
// Number() a flag, so only the type tells a flag from a whole number. False
// for every other value and for objects.
bool IsFlag(const Object& value);

// Whether `dispatch` knows `member` (GetIDsOfNames only, no value asked for).
bool HasMember(IDispatch* dispatch, const std::string& member);

// The member `member` of `object` (an object DispatchObject handed out), asked
// for under that name as it is, without the member table. Throws Failure as
// any read does, and when `object` is a plain value.
Object ReadMember(const Object& object, const std::string& member);

// The IDispatch behind an object handed out by DispatchObject, or null for a
// plain value.
IDispatch* DispatchOf(const Object& object);

}  // namespace fenwold::sim::com

#endif  // FENWOLD_SIM_COM_DISPATCH_NODE_H_
