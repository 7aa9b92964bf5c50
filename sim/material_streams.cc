/*
 * Wraps a stream collection in a Node that hides its energy streams. Count, Item and Names work
 * over the positions of the material streams alone, and these positions are worked out from the
 * collection again on every call. Every other operation is passed on to the collection as it is.
 * MaterialStreamsOf builds the wrapper and hands it out as an Object.
 */
#include "sim/material_streams.h"

#include <string>
#include <utility>
#include <vector>

#include "sim/failure.h"

namespace fenwold::sim {

namespace {

class MaterialStreams final : public Node {
 public:
  explicit MaterialStreams(Object collection) : collection_(std::move(collection)) {}

  Object Get(std::string_view name) const override { return collection_.Get(name); }
  bool Knows(std::string_view name) const override { return collection_.Knows(name); }
  std::int64_t Count() const override {
    return static_cast<std::int64_t>(MaterialPositions().size());
  }
  // The position counts material streams only. With items [A, Q, B], where Q is an energy stream,
  // the positions are {0, 2}, so Item(1) returns the collection's item 2, B.
  Object Item(Integer position) const override {
    const std::vector<Integer> positions = MaterialPositions();
    if (position < 0 || static_cast<std::size_t>(position) >= positions.size())
      throw Failure("no material stream at position " + std::to_string(position) + " of " +
                    std::to_string(positions.size()));
    return collection_.Item(positions[static_cast<std::size_t>(position)]);
  }
  // The collection finds the item by name, and an energy stream is refused rather than skipped.
  Object Item(std::string_view name) const override {
    Object item = collection_.Item(name);
    if (IsEnergy(item))
      throw Failure("the stream \"" + std::string(name) + "\" is an energy stream");
    return item;
  }
  std::vector<std::string> Names() const override {
    const std::vector<std::string> all = collection_.Names();
    std::vector<std::string> names;
    // Names are taken from the collection's Names at each material position, so they keep the same
    // order as Item by position. A Names list shorter than Count throws rather than leaving a gap.
    for (const Integer position : MaterialPositions()) {
      if (static_cast<std::size_t>(position) >= all.size())
        throw Failure("the collection names " + std::to_string(all.size()) +
                      " streams but holds more");
      names.push_back(all[static_cast<std::size_t>(position)]);
    }
    return names;
  }
  double GetValue(std::string_view unit) const override { return collection_.GetValue(unit); }
  bool IsKnown() const override { return collection_.IsKnown(); }
  std::string Text() const override { return collection_.Text(); }
  double Number() const override { return collection_.Number(); }
  bool Boolean() const override { return collection_.Boolean(); }
  std::vector<double> Numbers() const override { return collection_.Numbers(); }
  Object As(Kind kind) const override { return collection_.As(kind); }
  void Quit() const override { collection_.Quit(); }
  // A view made for one question is no object of the simulator's.
  const void* Identity() const override { return nullptr; }
  std::string Where() const override { return collection_.node()->Where(); }

 private:
  static bool IsEnergy(const Object& stream) { return stream.Get("IsEnergyStream").Boolean(); }

  // The positions in the collection of its material streams, in order.
  std::vector<Integer> MaterialPositions() const {
    // Each call asks for the count and for every item's IsEnergyStream, so a single Count, Item or
    // Names costs a round of calls per stream.
    const Integer count = ToInteger(collection_.Count(), "the number of streams");
    std::vector<Integer> positions;
    for (Integer i = 0; i < count; ++i)
      if (!IsEnergy(collection_.Item(i))) positions.push_back(i);
    return positions;
  }

  Object collection_;
};

}  // namespace

Object MaterialStreamsOf(Object collection) {
  // An empty reference is handed back unwrapped, so using it fails as any empty Object does.
  if (collection.IsEmpty()) return collection;
  return Object(std::make_shared<MaterialStreams>(std::move(collection)));
}

}  // namespace fenwold::sim
