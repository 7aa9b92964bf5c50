#include "convert/mainconv.h"

#include <utility>

#include "convert/messages.h"
#include "datafile/column_file.h"
#include "readers/read_case_summary.h"
#include "readers/read_column_topology.h"
#include "readers/read_stage_profiles.h"
#include "readers/read_stream_state.h"
#include "sim/failure.h"

namespace fenwold {

namespace m = messages;

template <typename F>
bool MainConv::Step(F&& step) {
  try {
    std::forward<F>(step)();
    return true;
  } catch (const Failure& failure) {
    failed_ = true;
    reason_ = failure.what();
    return false;
  }
}

template <typename F>
bool MainConv::Test(F&& test) {
  bool holds = true;
  Step([&] { holds = std::forward<F>(test)(); });
  return holds;
}

// `Operations` is asked of the simulator afresh at every use.
sim::Object MainConv::Operations() const { return CurrentCase.Get("Flowsheet").Get("Operations"); }

bool MainConv::IsConvertible(const std::string& visible_type_name) const {
  for (Integer t = 0; t < NumConvertibleTypes; ++t)
    if (visible_type_name == ConvertibleTypes[static_cast<std::size_t>(t)]) return true;
  return false;
}

void MainConv::Missing(const std::string& what) { missing_.push_back(what + ": " + reason_); }

void MainConv::ConvertCase() {
  failed_ = false;
  reason_.clear();
  missing_.clear();
  outcome_ = Outcome::kCancelled;

  // 1. The convertible types, set anew; and a fresh column record, so that no
  //    value of an earlier conversion can reach this column's file.
  NumConvertibleTypes = static_cast<Integer>(m::kConvertibleTypes.size());
  for (std::size_t t = 0; t < m::kConvertibleTypes.size(); ++t)
    ConvertibleTypes[t] = m::kConvertibleTypes[t];
  Column = ColumnRecord{};

  // 2. The case file; an empty name is a cancel.
  const std::string path = ui_.OpenDialog(m::kCaseFilter);
  if (path.empty()) return;

  // 3.
  ui_.SetWaitCursor(true);

  // 4. Open. CurrentCase is replaced only by a successful open.
  Step([&] { CurrentCase = simulator_.Open(path); });
  if (failed_) {
    ui_.ShowMessage(m::kOpenFailed);
    ui_.SetWaitCursor(false);
    outcome_ = Outcome::kOpenFailed;
    return;
  }

  // 5. Check the case; a summary that cannot be read counts as not valid.
  CaseSummary summary;
  Integer validity = 0;
  if (!Step([&] { validity = ReadCaseSummary(CurrentCase, summary); }) || validity == 0) {
    ui_.ShowMessage(m::kNotValid);
    ui_.SetWaitCursor(false);
    outcome_ = Outcome::kInvalidCase;
    return;
  }

  // 6. Search the main flowsheet's operations; the last match is the chosen one.
  Integer n = 0;
  Step([&] { n = ToInteger(Operations().Count(), "Count of Operations"); });
  int matches = 0;
  std::string chosen;
  for (Integer k = 0; k < n; ++k) {
    Step([&] { UnitTypeName = Operations().Item(k).Get("VisibleTypeName").Text(); });
    if (IsConvertible(UnitTypeName)) {
      ++matches;
      Step([&] { chosen = Operations().Item(k).Get("name").Text(); });
    }
  }

  // 7.
  ui_.SetWaitCursor(false);

  if (matches == 0) {
    // 8. No match.
    std::string text = std::string(m::kNoMatch) + std::string(m::kLineBreak) +
                       std::string(m::kOnlyTypes) + std::string(m::kLineBreak) +
                       std::string(m::kLineBreak);
    for (Integer t = 0; t < NumConvertibleTypes; ++t)
      text += ConvertibleTypes[static_cast<std::size_t>(t)] + std::string(m::kLineBreak);
    ui_.ShowMessage(text);
    outcome_ = Outcome::kNoCandidate;
    return;
  }
  if (matches > 1) {
    // 9. Let the user choose; the names are read again, in collection order.
    std::vector<std::string> names;
    for (Integer k = 0; k < n; ++k) {
      Step([&] { UnitTypeName = Operations().Item(k).Get("VisibleTypeName").Text(); });
      if (IsConvertible(UnitTypeName))
        Step([&] { names.push_back(Operations().Item(k).Get("name").Text()); });
    }
    std::optional<std::string> picked = ui_.Pick(names);
    if (!picked) {
      outcome_ = Outcome::kNotChosen;
      return;
    }
    SelectedName = *picked;
    chosen = SelectedName;
  } else {
    // 10. Exactly one match.
    Step([&] {
      ui_.ShowInformation(std::string(m::kAutomaticSelection) +
                          Operations().Item(chosen).Get("name").Text() + "'");
    });
  }

  // 11.
  ui_.SetWaitCursor(true);

  // 12. Convergence; a test that fails counts as not converged.
  if (Test([&] { return !Operations().Item(chosen).Get("IsValid").Boolean(); })) {
    ui_.ShowMessage(m::kNotConverged);
    ui_.SetWaitCursor(false);
    outcome_ = Outcome::kNotConverged;
    return;
  }

  // 13. Classify. UnitTypeName keeps its last value when it cannot be read.
  if (!Step([&] { UnitTypeName = Operations().Item(chosen).Get("VisibleTypeName").Text(); }))
    Missing("the unit type of the column");
  UnitTypeCode = UnitTypeName == "Distillation" ? 1 : 2;
  if (UnitTypeCode == 2)
    ui_.ShowMessage(std::string(m::kNotStandard) + std::string(m::kLineBreak) +
                    std::string(m::kSomeUnavailable));

  // 14.
  RunColumnConversion(path, chosen, summary);
}

void MainConv::RunColumnConversion(const std::string& case_path, const std::string& chosen,
                                   const CaseSummary& summary) {
  // 15.
  if (!Step([&] { Column.Name = Operations().Item(chosen).Get("name").Text(); }))
    Missing("the column name");

  // 16.
  sim::Object column_operation;
  if (!Step([&] { column_operation = Operations().Item(chosen).As(sim::Kind::kColumnOperation); }))
    Missing("the column operation");

  // 17, 18.
  if (!Step([&] { ReadColumnTopology(column_operation, Column); }))
    Missing("the column topology (counts, components, feeds, products, pump-arounds)");
  if (!Step([&] { ReadStageProfiles(column_operation, Column); })) Missing("the stage profiles");

  // 19, 20.
  ReadMaterialStreams(Column.Feeds, Column.NumFeeds, Column.NumMaterialFeeds, "feed");
  ReadMaterialStreams(Column.Products, Column.NumProducts, Column.NumMaterialProducts, "product");

  // 21.
  ui_.SetWaitCursor(false);

  // Whatever could not be read is said before the file is offered, so that an
  // incomplete file is never taken for a complete one.
  if (!missing_.empty()) {
    std::string text = std::string(m::kIncompleteHead) + std::string(m::kLineBreak);
    for (const std::string& line : missing_) text += "- " + line + std::string(m::kLineBreak);
    text += m::kIncompleteTail;
    ui_.ShowWarning(text);
  }

  // 22. Write. A failed write is an error, never "File saved".
  Integer status = 0;
  if (!Step([&] {
        WriteColumnFile(summary, Column, UnitTypeCode, UnitTypeName, ui_, status, case_path);
      })) {
    ui_.ShowError(std::string(m::kNotSaved) + std::string(m::kLineBreak) + reason_);
    outcome_ = Outcome::kWriteFailed;
    return;
  }
  if (status == 0) {
    ui_.ShowInformation(m::kFileSaved);
    outcome_ = missing_.empty() ? Outcome::kSaved : Outcome::kSavedIncomplete;
  } else {
    outcome_ = Outcome::kSaveCancelled;
  }
}

// Reads the state of every material stream among entries 0..count-1, looked up
// by name in the main flowsheet, and counts them. A stream that cannot be
// found leaves its record as the topology reader filled it: the stream
// reference is cleared for every entry, so no other stream's state is read in.
void MainConv::ReadMaterialStreams(DynamicTable<StreamRecord>& streams, Integer count,
                                   Integer& num_material, const char* what) {
  num_material = 0;
  for (Integer k = 0; k < count; ++k) {
    if (!Test([&] { return streams.at(k).Kind == "MATERIAL"; })) continue;
    std::string name;
    Step([&] { name = streams.at(k).Name; });
    sim::Object stream;
    const std::string label = std::string(what) + " '" + name + "'";
    if (!Step([&] {
          stream = CurrentCase.Get("Flowsheet").Get("Streams").Item(name).As(sim::Kind::kStream);
        }))
      Missing(label + " (not found among the streams of the flowsheet)");
    else if (!Step([&] { ReadStreamState(stream, streams.at(k)); }))
      Missing(label);
    ++num_material;
  }
}

}  // namespace fenwold
