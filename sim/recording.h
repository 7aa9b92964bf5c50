#ifndef FENWOLD_SIM_RECORDING_H_
#define FENWOLD_SIM_RECORDING_H_

// Recording what a simulator answered: RecordingSimulator sits over any
// backend and hands out objects that forward every call to the backend's own
// object, unchanged and at once, and keep each answer under the object it was
// asked of. The backend sees exactly the calls the converter makes, in the
// same order; nothing is asked in advance, twice or in addition (Node's
// Identity is not a call). A failure is kept with its reason and then raised
// to the caller unchanged.
//
// Objects are told apart by the backend's identity hook (Node::Identity):
// one RecordedObject per distinct simulator object, however it was reached.
// A backend that cannot tell gives each distinct question of an object its
// own answer object.
//
// A question answered twice keeps its first answer; a later answer that
// differs (a value that changed, a call that failed once) is noted in
// `changed`, as a case document answers every question the same way.
// recorded_document.h writes a recording as a case document.
//
// A failure that ends the session with the simulator (it is gone, or left a
// call unanswered too long) is kept as the recording's end: the question,
// the reason and the cause; and, where the question is new, as its answer
// like any failure. A question answered before keeps its first answer (the
// replay answers it so, and ends at the first question past it that the
// recording does not hold).

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sim/failure.h"
#include "sim/object.h"

namespace fenwold::sim {

// The answer to one question: the value, or the reason of the failure.
template <typename T>
struct Answer {
  bool failed = false;
  std::string reason;
  T value{};
  bool operator==(const Answer&) const = default;
};

// An answer that is an object: the RecordedObject's position in the
// recording, or kEmptyReference for an empty reference.
inline constexpr int kEmptyReference = -1;
using ObjectAnswer = Answer<int>;

// Everything asked of one simulator object, in the order first asked.
struct RecordedObject {
  std::vector<std::pair<std::string, ObjectAnswer>> members;      // Get(name)
  std::optional<Answer<std::int64_t>> count;                      // Count
  std::map<Integer, ObjectAnswer> items;                          // Item(position)
  std::vector<std::pair<std::string, ObjectAnswer>> named_items;  // Item(name)
  std::optional<Answer<std::vector<std::string>>> names;          // Names
  std::vector<std::pair<std::string, Answer<double>>> values;     // GetValue(unit)
  std::optional<Answer<bool>> known;                              // IsKnown
  std::vector<std::pair<Kind, ObjectAnswer>> kinds;               // As(kind)
  std::optional<Answer<bool>> quit;                               // Quit
  std::optional<Answer<std::string>> text;
  std::optional<Answer<double>> number;
  std::optional<Answer<bool>> boolean;
  std::optional<Answer<std::vector<double>>> numbers;

  // The backend's node, kept alive so that its identity stays valid.
  Object held;
};

// A question whose later answer differed from the first: the object and the
// question ("Get Temperature", "Item 3", "Text").
struct ChangedAnswer {
  int object;
  std::string question;
};

// Where and how the session with the simulator ended: the first failure
// whose cause is kSimulatorGone or kNoAnswer. `repeated`: the question had
// been answered before, and keeps that answer.
struct SessionEnd {
  int object;
  std::string question;  // as ChangedAnswer's
  std::string reason;
  Failure::Cause cause;
  bool repeated = false;
};

// Whether a failure of `cause` ends the session (and the recording with it).
inline bool EndsSession(Failure::Cause cause) {
  return cause == Failure::Cause::kSimulatorGone || cause == Failure::Cause::kNoAnswer;
}

// The recording of one opened case. Object 0 is the case.
struct Recording {
  std::deque<RecordedObject> objects;
  std::vector<ChangedAnswer> changed;
  std::optional<SessionEnd> end;
  std::unordered_map<const void*, int> by_identity;
};

class RecordingSimulator : public Simulator {
 public:
  explicit RecordingSimulator(Simulator& backend) : backend_(backend) {}

  // The backend's Open, with the case recorded from then on. A failed open
  // records nothing and keeps the previous recording.
  Object Open(const std::string& path) override;

  // The recording of the last case opened, or null when none was. It grows
  // while objects of that case are used.
  std::shared_ptr<const Recording> LastRecording() const { return last_; }

 private:
  Simulator& backend_;
  std::shared_ptr<Recording> last_;
};

}  // namespace fenwold::sim

#endif  // FENWOLD_SIM_RECORDING_H_
