#include "sim/object.h"

#include <cmath>

#include "sim/failure.h"

namespace fenwold::sim {

namespace {

// A number the simulator answered, or, when it is not a finite number
// (infinite or not a number, as a huge value becomes in another unit), a
// failed read: no column data file may carry a value that no program can use.
double Finite(double value, std::string_view unit = {}) {
  if (std::isfinite(value)) return value;
  std::string reason = "the simulator answered a value that is not a finite number (";
  reason += std::isnan(value) ? "NaN" : value > 0 ? "+infinity" : "-infinity";
  if (!unit.empty()) reason += " in " + std::string(unit);
  throw Failure(reason + ")");
}

}  // namespace

std::string_view KindName(Kind kind) {
  switch (kind) {
    case Kind::kCase:
      return "case";
    case Kind::kColumnOperation:
      return "columnOperation";
    case Kind::kSeparationStage:
      return "separationStage";
    case Kind::kStream:
      return "stream";
    case Kind::kPumpAround:
      return "pumpAround";
  }
  return "unknown";
}

const Node& Object::Checked() const {
  if (!node_) throw Failure("object variable not set: an empty reference was used as an object");
  return *node_;
}

Object Object::Get(std::string_view name) const { return Checked().Get(name); }
bool Object::Knows(std::string_view name) const { return Checked().Knows(name); }
std::int64_t Object::Count() const { return Checked().Count(); }
Object Object::Item(Integer position) const { return Checked().Item(position); }
Object Object::Item(std::string_view name) const { return Checked().Item(name); }
std::vector<std::string> Object::Names() const { return Checked().Names(); }
double Object::GetValue(std::string_view unit) const {
  return Finite(Checked().GetValue(unit), unit);
}
bool Object::IsKnown() const { return Checked().IsKnown(); }
std::string Object::Text() const { return Checked().Text(); }
double Object::Number() const { return Finite(Checked().Number()); }
bool Object::Boolean() const { return Checked().Boolean(); }
std::vector<double> Object::Numbers() const {
  std::vector<double> numbers = Checked().Numbers();
  for (const double number : numbers) Finite(number);
  return numbers;
}
Object Object::As(Kind kind) const { return Checked().As(kind); }
void Object::Quit() const { Checked().Quit(); }

}  // namespace fenwold::sim
