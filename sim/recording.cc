#include "sim/recording.h"

#include <string_view>
#include <type_traits>

#include "sim/failure.h"

namespace fenwold::sim {

namespace {

// The answer kept for `key` in a list of keyed answers, added empty when the
// question is new; `fresh` tells which.
template <typename Key, typename T>
Answer<T>& Keyed(std::vector<std::pair<Key, Answer<T>>>& list, const Key& key, bool& fresh) {
  for (auto& [k, answer] : list)
    if (k == key) {
      fresh = false;
      return answer;
    }
  fresh = true;
  return list.emplace_back(key, Answer<T>{}).second;
}

template <typename T>
Answer<T>& Optional(std::optional<Answer<T>>& slot, bool& fresh) {
  fresh = !slot.has_value();
  if (fresh) slot.emplace();
  return *slot;
}

template <typename T>
Answer<T>& Positional(std::map<Integer, Answer<T>>& items, Integer position, bool& fresh) {
  const auto [it, inserted] = items.try_emplace(position);
  fresh = inserted;
  return it->second;
}

// One object handed out to the converter: the backend's object and the
// recorded object it stands for.
class RecordingNode final : public Node {
 public:
  RecordingNode(std::shared_ptr<Recording> recording, Object inner, int id)
      : recording_(std::move(recording)), inner_(std::move(inner)), id_(id) {}

  Object Get(std::string_view name) const override {
    return AskObject(
        [&](RecordedObject& o, bool& fresh) -> ObjectAnswer& {
          return Keyed(o.members, std::string(name), fresh);
        },
        [&] { return inner_.Get(name); }, [&] { return "Get " + std::string(name); });
  }
  // Not kept itself: a member the server knows is kept when the converter
  // asks for it, and one it does not know is left out, which is how the
  // built-in simulator tells the two apart when the recording is replayed. A
  // question that fails is kept as the member failing with that reason, so
  // that the replayed conversion fails at the same place.
  bool Knows(std::string_view name) const override {
    try {
      return inner_.Knows(name);
    } catch (const Failure& failure) {
      Keep([&](RecordedObject& o,
               bool& fresh) -> ObjectAnswer& { return Keyed(o.members, std::string(name), fresh); },
           ObjectAnswer{true, failure.what(), kEmptyReference},
           [&] { return "Get " + std::string(name); }, failure.cause());
      throw;
    }
  }
  std::int64_t Count() const override {
    return Ask(
        [](RecordedObject & o, bool& fresh) -> auto& { return Optional(o.count, fresh); },
        [&] { return inner_.Count(); }, "Count");
  }
  Object Item(Integer position) const override {
    return AskObject(
        [&](RecordedObject& o, bool& fresh) -> ObjectAnswer& {
          return Positional(o.items, position, fresh);
        },
        [&] { return inner_.Item(position); }, [&] { return "Item " + std::to_string(position); });
  }
  Object Item(std::string_view name) const override {
    return AskObject(
        [&](RecordedObject& o, bool& fresh) -> ObjectAnswer& {
          return Keyed(o.named_items, std::string(name), fresh);
        },
        [&] { return inner_.Item(name); }, [&] { return "Item \"" + std::string(name) + "\""; });
  }
  std::vector<std::string> Names() const override {
    return Ask(
        [](RecordedObject & o, bool& fresh) -> auto& { return Optional(o.names, fresh); },
        [&] { return inner_.Names(); }, "Names");
  }
  double GetValue(std::string_view unit) const override {
    return Ask(
        [&](RecordedObject & o, bool& fresh) -> auto& {
          return Keyed(o.values, std::string(unit), fresh);
        },
        [&] { return inner_.GetValue(unit); }, "GetValue " + std::string(unit));
  }
  bool IsKnown() const override {
    return Ask(
        [](RecordedObject & o, bool& fresh) -> auto& { return Optional(o.known, fresh); },
        [&] { return inner_.IsKnown(); }, "IsKnown");
  }
  std::string Text() const override {
    return Ask(
        [](RecordedObject & o, bool& fresh) -> auto& { return Optional(o.text, fresh); },
        [&] { return inner_.Text(); }, "Text");
  }
  double Number() const override {
    return Ask(
        [](RecordedObject & o, bool& fresh) -> auto& { return Optional(o.number, fresh); },
        [&] { return inner_.Number(); }, "Number");
  }
  bool Boolean() const override {
    return Ask(
        [](RecordedObject & o, bool& fresh) -> auto& { return Optional(o.boolean, fresh); },
        [&] { return inner_.Boolean(); }, "Boolean");
  }
  std::vector<double> Numbers() const override {
    return Ask(
        [](RecordedObject & o, bool& fresh) -> auto& { return Optional(o.numbers, fresh); },
        [&] { return inner_.Numbers(); }, "Numbers");
  }
  Object As(Kind kind) const override {
    return AskObject([&](RecordedObject& o,
                         bool& fresh) -> ObjectAnswer& { return Keyed(o.kinds, kind, fresh); },
                     [&] { return inner_.As(kind); },
                     [&] { return "As " + std::string(KindName(kind)); },
                     /*same_object=*/true);
  }
  void Quit() const override {
    Ask(
        [](RecordedObject & o, bool& fresh) -> auto& { return Optional(o.quit, fresh); },
        [&] {
          inner_.Quit();
          return true;
        },
        "Quit");
  }
  const void* Identity() const override { return inner_.node()->Identity(); }
  std::string Where() const override { return inner_.node()->Where(); }

 private:
  // Keeps `answer` as the answer to the question `slot` finds; a question
  // asked before keeps its first answer, and a different one is noted. A
  // failure of `cause` that ends the session is kept as the recording's end
  // (the first such only), and not noted as a changed answer.
  template <typename Slot, typename T, typename Question>
  void Keep(Slot&& slot, const Answer<T>& answer, Question&& question,
            Failure::Cause cause = Failure::Cause::kCall) const {
    bool fresh = false;
    Answer<T>& kept = slot(recording_->objects[static_cast<std::size_t>(id_)], fresh);
    if (EndsSession(cause) && !recording_->end) {
      recording_->end = SessionEnd{id_, question(), answer.reason, cause, !fresh};
      if (fresh) kept = answer;
    } else if (fresh) {
      kept = answer;
    } else if (!(kept == answer)) {
      recording_->changed.push_back({id_, question()});
    }
  }

  // Asks the backend a question whose answer is a value.
  template <typename Slot, typename Call, typename T = std::invoke_result_t<Call>>
  T Ask(Slot&& slot, Call&& call, std::string_view question) const {
    try {
      T value = call();
      Keep(slot, Answer<T>{false, {}, value}, [&] { return std::string(question); });
      return value;
    } catch (const Failure& failure) {
      Keep(
          slot, Answer<T>{true, failure.what(), {}}, [&] { return std::string(question); },
          failure.cause());
      throw;
    }
  }

  // Asks the backend a question whose answer is an object, and hands out
  // that object recorded. `same_object`: the answer is this object itself
  // (As), whatever identity the backend gives it.
  template <typename Slot, typename Call, typename Question>
  Object AskObject(Slot&& slot, Call&& call, Question&& question, bool same_object = false) const {
    Object result;
    try {
      result = call();
    } catch (const Failure& failure) {
      Keep(slot, ObjectAnswer{true, failure.what(), kEmptyReference}, question, failure.cause());
      throw;
    }
    // References into a recorded object stay valid while objects are added.
    bool fresh = false;
    ObjectAnswer& kept = slot(recording_->objects[static_cast<std::size_t>(id_)], fresh);
    const ObjectAnswer answer{
        false, {}, result.IsEmpty() ? kEmptyReference : Identify(result, same_object, fresh, kept)};
    if (fresh)
      kept = answer;
    else if (!(kept == answer))
      recording_->changed.push_back({id_, question()});
    if (result.IsEmpty()) return result;
    return Object(std::make_shared<RecordingNode>(recording_, std::move(result), answer.value));
  }

  // The recorded object that `result` is: found by its identity; without
  // one, the object that the same question was answered with before.
  int Identify(const Object& result, bool same_object, bool fresh,
               const ObjectAnswer& before) const {
    const void* identity = result.node()->Identity();
    if (identity == nullptr) {
      if (same_object) return id_;
      if (!fresh && !before.failed && before.value != kEmptyReference) return before.value;
      return NewObject(*recording_, result);
    }
    const auto [it, inserted] =
        recording_->by_identity.try_emplace(identity, static_cast<int>(recording_->objects.size()));
    if (inserted) NewObject(*recording_, result);
    return it->second;
  }

 public:
  static int NewObject(Recording& recording, const Object& held) {
    recording.objects.emplace_back().held = held;
    return static_cast<int>(recording.objects.size()) - 1;
  }

 private:
  std::shared_ptr<Recording> recording_;
  Object inner_;
  int id_;
};

}  // namespace

Object RecordingSimulator::Open(const std::string& path) {
  Object opened = backend_.Open(path);
  if (opened.IsEmpty()) return opened;  // no case to record; every use of it fails
  auto recording = std::make_shared<Recording>();
  RecordingNode::NewObject(*recording, opened);
  if (const void* identity = opened.node()->Identity()) recording->by_identity.emplace(identity, 0);
  last_ = recording;
  return Object(std::make_shared<RecordingNode>(recording, std::move(opened), 0));
}

}  // namespace fenwold::sim
