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

// The simulator's empty value, and the one it gives for a hidden value.
constexpr double kEmptyValue = -32767;
constexpr double kHiddenValue = -32768;

// `value` unless it is one of the simulator's empty values.
double Present(double value, const Node& node) {
  if (value != kEmptyValue && value != kHiddenValue) return value;
  const std::string where = node.Where();
  throw Failure("the simulator has no value for " + (where.empty() ? "this" : where) + " (" +
                (value == kEmptyValue ? "its empty value, -32767" : "a hidden value, -32768") +
                ")");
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
  const Node& node = Checked();
  return Present(Finite(node.GetValue(unit), unit), node);
}
bool Object::IsKnown() const { return Checked().IsKnown(); }
std::string Object::Text() const { return Checked().Text(); }
double Object::Number() const {
  const Node& node = Checked();
  return Present(Finite(node.Number()), node);
}
bool Object::Boolean() const { return Checked().Boolean(); }
std::vector<double> Object::Numbers() const {
  const Node& node = Checked();
  std::vector<double> numbers = node.Numbers();
  for (const double number : numbers) Present(Finite(number), node);
  return numbers;
}
Object Object::As(Kind kind) const { return Checked().As(kind); }
void Object::Quit() const { Checked().Quit(); }

}  // namespace fenwold::sim
