#include "convert/mainconv.h"

#include <exception>
#include <new>
#include <utility>

#include "convert/messages.h"
#include "datafile/column_file.h"
#include "readers/read_case_summary.h"
#include "readers/read_column_topology.h"
#include "readers/read_stage_profiles.h"
#include "readers/read_stream_state.h"
#include "sim/abbreviated.h"
#include "sim/failure.h"

namespace fenwold {

namespace m = messages;

namespace {

// "<text> <k + 1>": operations are counted from 1 for the user.
std::string OperationText(const char* text, Integer k) {
  return std::string(text) + " " + std::to_string(k + 1);
}

// Thrown where the Ui asked to stop; it passes the guard, which catches only
// Failure, and ends the command in ConvertCase.
class Stopped : public std::exception {
 public:
  const char* what() const noexcept override { return "the conversion was stopped"; }
};

// Thrown by the guard when the simulator stopped answering, or left a call
// unanswered too long: no later step is asked of it, and the command ends in
// ConvertCase.
class SimulatorGone : public std::exception {
 public:
  explicit SimulatorGone(Failure::Cause cause) : cause(cause) {}
  const char* what() const noexcept override { return "the simulator stopped answering"; }
  Failure::Cause cause;
};

}  // namespace

template <typename F>
bool MainConv::Step(const std::string& what, F&& step) {
  try {
    std::forward<F>(step)();
    return true;
  } catch (const Failure& failure) {
    failed_ = true;
    reason_ = failure.what();
    // Once the simulator is gone, every later call would fail the same way:
    // the command stops here (an open that fails so is told as an open).
    if (failure.cause() != Failure::Cause::kCall && !opening_) throw SimulatorGone(failure.cause());
    if (!what.empty()) swallowed_.push_back(what + ": " + reason_);
    return false;
  }
}

template <typename F>
bool MainConv::Test(const std::string& what, F&& test) {
  bool holds = true;
  Step(what, [&] { holds = std::forward<F>(test)(); });
  return holds;
}

// `Operations` is asked of the simulator afresh at every use.
sim::Object MainConv::Operations() const { return CurrentCase.Get("Flowsheet").Get("Operations"); }

bool MainConv::IsConvertible(const std::string& visible_type_name) const {
  for (Integer t = 0; t < NumConvertibleTypes; ++t)
    if (visible_type_name == ConvertibleTypes[static_cast<std::size_t>(t)]) return true;
  return false;
}

void MainConv::Report(const Progress& progress) {
  ui_.ShowProgress(progress);
  StopIfRequested();
}

void MainConv::StopIfRequested() {
  if (ui_.StopRequested()) throw Stopped();
}

ReportProgress MainConv::ProgressOf(std::string_view step) {
  return [this, step](std::string_view item, Integer k, Integer n) { Report({step, item, k, n}); };
}

void MainConv::ConvertCase() {
  try {
    RunConversion();
  } catch (const Stopped&) {
    ui_.SetWaitCursor(false);
    ui_.ShowMessage(m::kStopped);
    outcome_ = Outcome::kStopped;
  } catch (const SimulatorGone& gone) {
    ui_.SetWaitCursor(false);
    if (gone.cause == Failure::Cause::kStopped) {  // stopped while it waited
      ui_.ShowMessage(m::kStopped);
      outcome_ = Outcome::kStopped;
      return;
    }
    const bool unanswered = gone.cause == Failure::Cause::kNoAnswer;
    ui_.ShowError(std::string(unanswered ? m::kNoAnswer : m::kSimulatorGone) +
                  std::string(m::kLineBreak) + m::Sentence(reason_));
    outcome_ = unanswered ? Outcome::kNoAnswer : Outcome::kSimulatorGone;
  } catch (const std::bad_alloc&) {
    ui_.SetWaitCursor(false);
    ui_.ShowError(m::kOutOfMemory);
    outcome_ = Outcome::kOutOfMemory;
  }
}

// One conversion, as the user meets it: each step below ends the command with
// its own message, or hands on to the next.
void MainConv::RunConversion() {
  StartAfresh();
  std::string case_path;
  if (!OpenCase(case_path)) return;
  CaseSummary summary;
  if (!CheckCase(summary)) return;
  std::string chosen;
  if (!ChooseColumn(chosen)) return;
  if (!CheckConverged(chosen)) return;
  Classify(chosen);
  ReadColumn(chosen);
  ColumnFileSave save;
  if (!WriteFile(case_path, summary, save)) return;
  ReportSaved(save);
}

// The convertible types are set anew, and the column record is a fresh one,
// so that no value of an earlier conversion can reach this column's file.
void MainConv::StartAfresh() {
  failed_ = false;
  reason_.clear();
  swallowed_.clear();
  saved_path_.clear();
  outcome_ = Outcome::kCancelled;

  NumConvertibleTypes = static_cast<Integer>(m::kConvertibleTypes.size());
  for (std::size_t t = 0; t < m::kConvertibleTypes.size(); ++t)
    ConvertibleTypes[t] = m::kConvertibleTypes[t];
  Column = ColumnRecord{};
}

bool MainConv::OpenCase(std::string& case_path) {
  // An empty name is the user's cancel: the command ends without a word.
  case_path = ui_.OpenDialog(m::kCaseFilter);
  if (case_path.empty()) return false;
  ui_.SetWaitCursor(true);

  // CurrentCase is replaced only by a successful open: Exit must still find
  // the case of an earlier conversion.
  opening_ = true;
  Step({}, [&] { CurrentCase = simulator_.Open(case_path); });  // told by its own message
  opening_ = false;
  if (!failed_) return true;
  // The fixed text, then the simulator's reason: the file may simply be no
  // case at all.
  ui_.ShowMessage(std::string(m::kOpenFailed) + std::string(m::kLineBreak) + m::Sentence(reason_));
  ui_.SetWaitCursor(false);
  outcome_ = Outcome::kOpenFailed;
  return false;
}

bool MainConv::CheckCase(CaseSummary& summary) {
  // A summary that cannot be read counts as not valid: the object opened may
  // be no simulation case.
  Integer validity = 0;
  if (Step({}, [&] { validity = ReadCaseSummary(CurrentCase, summary); }) && validity != 0)
    return true;
  ui_.ShowMessage(m::kNotValid);
  ui_.SetWaitCursor(false);
  outcome_ = Outcome::kInvalidCase;
  return false;
}

bool MainConv::ChooseColumn(std::string& chosen) {
  // The main flowsheet's operations are searched in collection order; with
  // several matches the last one is the chosen name until the user picks.
  Integer n = 0;
  Step("the number of operations in the flowsheet",
       [&] { n = ToInteger(Operations().Count(), "Count of Operations"); });
  int matches = 0;
  for (Integer k = 0; k < n; ++k) {
    ReadTypeOf(k);
    if (IsConvertible(UnitTypeName)) {
      ++matches;
      Step(OperationText("the name of convertible operation", k),
           [&] { chosen = Operations().Item(k).Get("name").Text(); });
    }
  }
  // The user is asked, or told, with the normal cursor.
  ui_.SetWaitCursor(false);

  if (matches == 0) {
    std::string text = std::string(m::kNoMatch) + std::string(m::kLineBreak) +
                       std::string(m::kOnlyTypes) + std::string(m::kLineBreak) +
                       std::string(m::kLineBreak);
    for (Integer t = 0; t < NumConvertibleTypes; ++t)
      text += ConvertibleTypes[static_cast<std::size_t>(t)] + std::string(m::kLineBreak);
    ui_.ShowMessage(text);
    outcome_ = Outcome::kNoCandidate;
    return false;
  }
  if (matches > 1) {
    // The names offered are read again, in collection order, with the same
    // count: an operation whose name cannot be read is not offered.
    std::vector<std::string> names;
    for (Integer k = 0; k < n; ++k) {
      ReadTypeOf(k);
      if (IsConvertible(UnitTypeName))
        Step(OperationText("the name of convertible operation", k) + " (not offered for choice)",
             [&] { names.push_back(Operations().Item(k).Get("name").Text()); });
    }
    std::optional<std::string> picked = ui_.Pick(names);
    if (!picked) {
      outcome_ = Outcome::kNotChosen;
      return false;
    }
    SelectedName = *picked;
    chosen = SelectedName;
    return true;
  }
  // The only candidate is taken; the user can only confirm it.
  Step("the name of the column selected", [&] {
    ui_.ShowInformation(std::string(m::kAutomaticSelection) +
                        Operations().Item(chosen).Get("name").Text() + "'");
  });
  return true;
}

bool MainConv::CheckConverged(const std::string& chosen) {
  // From here until the save dialog the command asks the user nothing.
  ui_.SetWaitCursor(true);
  // A test that fails counts as not converged: so does a chosen name that
  // names no operation.
  if (!Test("whether the column '" + chosen + "' is converged", [&] {
        const sim::Object operation = Operations().Item(chosen);
        if (!operation.Get("IsValid").Boolean()) return true;
        // A valid operation is not always a converged column: where the
        // simulator tells the column's converged state, a column that has not
        // converged is not written as if it had. Where it does not, the
        // operation's validity is all there is to go by.
        return operation.Knows("ColumnConverged") && !operation.Get("ColumnConverged").Boolean();
      }))
    return true;
  ui_.ShowMessage(m::kNotConverged);
  ui_.SetWaitCursor(false);
  outcome_ = Outcome::kNotConverged;
  return false;
}

void MainConv::Classify(const std::string& chosen) {
  // UnitTypeName keeps the last type read in the search when it cannot be
  // read here, and UnitTypeCode follows it.
  Step("the unit type of the column",
       [&] { UnitTypeName = Operations().Item(chosen).Get("VisibleTypeName").Text(); });
  UnitTypeCode = UnitTypeName == "Distillation" ? 1 : 2;
  if (UnitTypeCode == 2)
    ui_.ShowMessage(std::string(m::kNotStandard) + std::string(m::kLineBreak) +
                    std::string(m::kSomeUnavailable));
}

void MainConv::ReadColumn(const std::string& chosen) {
  // A name that cannot be read leaves the record's name as it was.
  Step("the column name", [&] { Column.Name = Operations().Item(chosen).Get("name").Text(); });

  // Without the column operation each reader fails at its first call and is
  // passed over with its reason.
  sim::Object column_operation;
  Step("the column operation",
       [&] { column_operation = Operations().Item(chosen).As(sim::Kind::kColumnOperation); });
  Step("the column topology (counts, components, feeds, products, pump-arounds)",
       [&] { ReadColumnTopology(column_operation, Column, ProgressOf("the column topology")); });
  Step("the stage profiles",
       [&] { ReadStageProfiles(column_operation, Column, ProgressOf("the stage profiles")); });

  // The feeds and products are looked up in the case's main flowsheet, by
  // the names the topology reader stored.
  ReadMaterialStreams(Column.Feeds, Column.NumFeeds, Column.NumMaterialFeeds, "feed");
  ReadMaterialStreams(Column.Products, Column.NumProducts, Column.NumMaterialProducts, "product");

  // The last chance to stop: nothing has been offered or written yet.
  StopIfRequested();
}

bool MainConv::WriteFile(const std::string& case_path, const CaseSummary& summary,
                         ColumnFileSave& save) {
  // The save dialog is the user's: the normal cursor.
  ui_.SetWaitCursor(false);

  // Whatever could not be read is said before the file is offered, so that an
  // incomplete file is never taken for a complete one.
  if (!swallowed_.empty()) {
    std::string text = std::string(m::kIncompleteHead) + std::string(m::kLineBreak);
    for (std::size_t k = 0; k < swallowed_.size() && k < m::kMostListed; ++k)
      text += "- " + swallowed_[k] + std::string(m::kLineBreak);
    if (swallowed_.size() > m::kMostListed)
      text += AndMore(swallowed_.size() - m::kMostListed) + std::string(m::kLineBreak);
    text += m::kIncompleteTail;
    ui_.ShowWarning(text);
  }

  // A failed write is an error, never "File saved".
  if (Step({}, [&] {
        save = WriteColumnFile(summary, Column, UnitTypeCode, UnitTypeName, ui_, case_path);
      }))
    return true;
  ui_.ShowError(std::string(m::kNotSaved) + std::string(m::kLineBreak) + m::Sentence(reason_));
  outcome_ = Outcome::kWriteFailed;
  return false;
}

void MainConv::ReportSaved(const ColumnFileSave& save) {
  // A cancel in the save dialog ends the command without a message.
  if (!save.saved) {
    outcome_ = Outcome::kSaveCancelled;
    return;
  }
  // A file that stops at a limit of its tables is kept, and said to be
  // incomplete before it is said to be saved.
  saved_path_ = save.path;
  if (!save.cut_short.empty())
    ui_.ShowWarning(std::string(m::kCutShort) + std::string(m::kLineBreak) + save.cut_short);
  ui_.ShowInformation(m::kFileSaved);
  outcome_ =
      swallowed_.empty() && save.cut_short.empty() ? Outcome::kSaved : Outcome::kSavedIncomplete;
}

// Reads the state of every material stream among entries 0..count-1, looked up
// by name in the main flowsheet, and counts them. A stream that cannot be
// found leaves its record as the topology reader filled it: the stream
// reference is cleared for every entry, so no other stream's state is read in.
// A name that cannot be taken from the record is looked up nowhere.
void MainConv::ReadMaterialStreams(DynamicTable<StreamRecord>& streams, Integer count,
                                   Integer& num_material, const char* what) {
  num_material = 0;
  for (Integer k = 0; k < count; ++k) {
    Report({"the feed and product streams", what, k + 1, count});
    const std::string entry = std::string(what) + " " + std::to_string(k + 1);
    if (!Test("whether " + entry + " is a material stream",
              [&] { return streams.at(k).Kind == "MATERIAL"; }))
      continue;
    std::string name;
    sim::Object stream;
    if (Step("the name of " + entry, [&] { name = streams.at(k).Name; })) {
      const std::string label = std::string(what) + " '" + name + "'";
      if (Step(label + " (not found among the streams of the flowsheet)", [&] {
            stream = CurrentCase.Get("Flowsheet").Get("Streams").Item(name).As(sim::Kind::kStream);
          }))
        Step(label, [&] { ReadStreamState(stream, streams.at(k)); });
    }
    ++num_material;
  }
}

void MainConv::ReadTypeOf(Integer k) {
  // A type that cannot be read leaves UnitTypeName as it was: the operation is
  // judged by the type read before it.
  Step(OperationText("the type of operation", k),
       [&] { UnitTypeName = Operations().Item(k).Get("VisibleTypeName").Text(); });
}

}  // namespace fenwold
