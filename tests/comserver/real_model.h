#ifndef FENWOLD_TESTS_COMSERVER_REAL_MODEL_H_
#define FENWOLD_TESTS_COMSERVER_REAL_MODEL_H_

// The real simulator's object model over a case document: what the stand-in
// automation server serves. A case document names its members as the
// converter's automation interface does (CaseTitle, ColumnStageList,
// StageLiquidFlow, ...); the real server names them otherwise and hands out
// objects of kinds of its own (a column stage and its separation stage, a
// variable object for every quantity, a text variable for the title). This
// model serves the document's values under the real member names, per kind
// of object, as far as dumps of the simulator's type library and live probes
// show them. It knows nothing of the converter's member table.
//
// Every kind knows a fixed list of members (Knows, as GetIDsOfNames answers:
// by name only, in any letter case, nothing read). Invoking a member reads the
// document afresh. A member that the kind lists but the document gives no
// value for, a member the kind does not list, a document value
// {"$fail": reason} and an argument of the wrong kind all throw Failure with
// the reason. Objects are served from one thread.

#include <compare>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "sim/object.h"

namespace fenwold::testing {

// The versions of the simulator the model can be. kOtherVersion is another
// version as it might be: its column flowsheet has no MaterialStreams (its
// Streams are there), and its separation stage names the molar liquid flow
// LiquidMolarFlow instead of MolarLiquidFlow.
enum class ServerProfile { kCurrent, kOtherVersion };

// The profile a name gives: "" or "current", "other-version". Throws Failure
// for any other name.
ServerProfile ProfileNamed(std::string_view name);

enum class RealKind {
  kApplication,
  kCase,
  kFlowsheet,
  kColumnFlowsheet,
  kOperation,
  kColumnOperation,
  kColumnStage,
  kSeparationStage,
  kPumpAround,
  kMaterialStream,
  kEnergyStream,
  kFluidPackage,
  kComponent,
  kFluid,
  kPhase,
  kVariable,
  kTextVariable,
  kCollection,
};

// "separation stage", "material stream", ...
std::string_view RealKindName(RealKind kind);

class RealObject;

// What a member answers: the empty reference, a text, a number, a count, a
// flag (VARIANT_BOOL on the server), an array of numbers, an array of texts,
// or an object.
using RealValue = std::variant<std::monostate, std::string, double, std::int32_t, bool,
                               std::vector<double>, std::vector<std::string>, RealObject>;

// An argument of Item (a position or a name) or of GetValue (a unit).
using RealArgument = std::variant<std::int64_t, std::string>;

// Which object of the server an object is: the document value it serves and,
// for an object the model makes of another's values (a flowsheet's material
// streams, a stream's fluid package), the member that makes it.
struct RealIdentity {
  const void* document = nullptr;
  std::string role;
  auto operator<=>(const RealIdentity&) const = default;
};

class RealObject {
 public:
  struct State;
  explicit RealObject(std::shared_ptr<const State> state) : state_(std::move(state)) {}

  RealKind kind() const;
  // The type the server tells for the object: objects of one type know the
  // same members. One per kind, except that a column flowsheet whose column's
  // document records its converged state (ColumnConverged, which the server
  // tells as CfsConverged) is of a type of its own.
  std::string Type() const;

  // Whether the object's kind has `member` (letter case aside).
  bool Knows(std::string_view member) const;
  // The members of the object's kind, as its type lists them.
  std::vector<std::string> MemberNames() const;
  // Whether `member` is a method (DuplicateFluid, GetValue, Quit, ...), which
  // the server invokes as one, rather than a property. False for a member the
  // object does not know.
  bool IsMethod(std::string_view member) const;
  // The member's answer. Quit on the application quits the document's case:
  // every later call of any of its objects fails.
  RealValue Invoke(std::string_view member, std::span<const RealArgument> arguments = {}) const;

  RealIdentity Identity() const;

 private:
  std::shared_ptr<const State> state_;
};

// The case of the case document whose root `root` is (a case of the built-in
// simulator, probed or not), served as `profile`.
RealObject ServeCase(sim::Object root, ServerProfile profile);

}  // namespace fenwold::testing

#endif  // FENWOLD_TESTS_COMSERVER_REAL_MODEL_H_
