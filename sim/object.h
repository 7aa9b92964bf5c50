#ifndef FENWOLD_SIM_OBJECT_H_
#define FENWOLD_SIM_OBJECT_H_

// The simulator automation interface: the object model that the readers and
// the conversion command walk. Nothing above sim/ knows which backend answers
// (the built-in simulator reading case documents, or the real simulator's
// automation on Windows).
//
// Every operation either returns or throws Failure carrying the simulator's
// reason; nothing comes back as an error value. Members are reached by their
// exact, case-sensitive names; the "typed" operations of the real simulator
// (FlowsheetStreamList, StageLiquid, ...) are members of that name here too.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "sim/integer.h"

namespace fenwold::sim {

// The kinds an object can be taken as.
enum class Kind { kCase, kColumnOperation, kSeparationStage, kStream, kPumpAround };
std::string_view KindName(Kind kind);

class Node;

// A reference to one simulator object or value: cheap to copy, and equal copies
// refer to the same simulator object. A default-constructed Object is the empty
// reference; every operation on it fails.
//
// What counts as one call of the simulator: Get, Count, Item, Names, GetValue,
// IsKnown, As and Quit. Knows asks only what the object's type offers. Text, Number, Boolean and
// Numbers only convert a value the simulator already returned; they fail when the value is of
// another kind. GetValue, Number and Numbers never return a value that is not a finite number: such
// an answer (or one that becomes infinite in the unit asked for) fails, as a read the simulator
// could not answer. Nor do they return the simulator's empty value (-32767, or -32768 for a hidden
// one): the simulator has no value there, and the read fails saying so, naming the value where the
// backend can tell it.
class Object {
 public:
  Object() = default;
  explicit Object(std::shared_ptr<const Node> node) : node_(std::move(node)) {}

  bool IsEmpty() const { return node_ == nullptr; }

  // The member `name` of this object (a by-name member or a typed operation).
  Object Get(std::string_view name) const;
  // Whether this object has the member `name`, as its type tells it: no value
  // of the member is read, so a member that is known may still fail when
  // asked for. Where a backend answers `name` by a path of members, those
  // before the last are read (one call each) to reach the object whose type
  // tells of the last. For members that only some simulators or versions
  // answer.
  bool Knows(std::string_view name) const;

  // Collections. Count is returned as the simulator gives it; callers convert
  // it with ToInteger. Item(position) is 0-based.
  std::int64_t Count() const;
  Object Item(Integer position) const;
  Object Item(std::string_view name) const;
  std::vector<std::string> Names() const;

  // Variables: the value in `unit` ("C", "kPa", "kgmole/s", ...), and whether
  // the simulator knows it.
  double GetValue(std::string_view unit) const;
  bool IsKnown() const;

  // Plain values.
  std::string Text() const;
  double Number() const;
  bool Boolean() const;
  std::vector<double> Numbers() const;

  // This object taken as `kind`: the same object, or a failure when it is not
  // of that kind.
  Object As(Kind kind) const;

  // On an application object: closes the simulator application. Afterwards
  // every call on any object of that case fails.
  void Quit() const;

  const Node* node() const { return node_.get(); }

 private:
  const Node& Checked() const;

  std::shared_ptr<const Node> node_;
};

// What a backend implements for each object it hands out. Each method either
// returns or throws Failure with the simulator's reason.
class Node {
 public:
  virtual ~Node() = default;
  virtual Object Get(std::string_view name) const = 0;
  virtual bool Knows(std::string_view name) const = 0;
  virtual std::int64_t Count() const = 0;
  virtual Object Item(Integer position) const = 0;
  virtual Object Item(std::string_view name) const = 0;
  virtual std::vector<std::string> Names() const = 0;
  virtual double GetValue(std::string_view unit) const = 0;
  virtual bool IsKnown() const = 0;
  virtual std::string Text() const = 0;
  virtual double Number() const = 0;
  virtual bool Boolean() const = 0;
  virtual std::vector<double> Numbers() const = 0;
  virtual Object As(Kind kind) const = 0;
  virtual void Quit() const = 0;

  // Which simulator object this node stands for, so that a recording
  // (sim/recording.h) writes an object reached along two paths once: two
  // nodes with the same non-null identity are the same object. Not a call of
  // the simulator. The built-in simulator answers its document value (a $ref
  // leads to its target's value); the COM backend answers the object's
  // IUnknown pointer, COM's own identity test. nullptr says the backend
  // cannot tell: the recording then takes only the answers to the same
  // question of the same object as one object, and an object found by name
  // that it cannot match with one found by position is recorded inexactly.
  // The identity need only stay valid while this node lives; a recording
  // keeps the nodes it saw.
  virtual const void* Identity() const = 0;

  // Which value this node stands for, for the reasons of failures (a member
  // path from the case, a place in a case document); empty where the backend
  // cannot tell. Not a call of the simulator.
  virtual std::string Where() const { return {}; }
};

// The simulator application as the converter starts it: opening a case file.
class Simulator {
 public:
  virtual ~Simulator() = default;

  // Binds `path` to its simulation case and returns the case object. Throws
  // Failure (the path and the reason) when the case cannot be opened.
  virtual Object Open(const std::string& path) = 0;
};

}  // namespace fenwold::sim

#endif  // FENWOLD_SIM_OBJECT_H_
