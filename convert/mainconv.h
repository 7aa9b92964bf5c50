#ifndef FENWOLD_CONVERT_MAINCONV_H_
#define FENWOLD_CONVERT_MAINCONV_H_

// The conversion command File > Convert and the state it keeps for the whole
// run of the program. One MainConv lives as long as the program; the window
// program, the batch tool and the tests all run the same ConvertCase.
//
// ConvertCase talks to the user only through its Ui and to the simulator only
// through the automation interface. Every step is guarded: a step that fails
// (Failure from the simulator, a reader, the record or the writer) is abandoned
// as a whole, and the command goes on with its next step; a failed decision
// test enters the branch it guards. The guard is the only place that catches.

#include <array>
#include <string>
#include <vector>

#include "record/case_summary.h"
#include "record/column_record.h"
#include "record/ui.h"
#include "sim/integer.h"
#include "sim/object.h"

namespace fenwold {

struct ColumnFileSave;  // datafile/column_file.h

class MainConv {
 public:
  // How the last conversion ended. Tells the batch tool its exit status; the
  // user has already been told through the Ui.
  enum class Outcome {
    kNotRun,
    kCancelled,        // no case file chosen
    kOpenFailed,       // the simulator could not open the case
    kInvalidCase,      // the case is not valid, or its summary could not be read
    kNoCandidate,      // no convertible operation in the case
    kNotChosen,        // the Ui declined to choose among several candidates
    kNotConverged,     // the chosen operation is not converged (or names none)
    kSaveCancelled,    // no output file chosen
    kWriteFailed,      // the column data file could not be written
    kSaved,            // the file was written from a complete read
    kSavedIncomplete,  // the file was written, but some data could not be read
    kOutOfMemory,      // memory ran out; the command was stopped where it stood
    kStopped,          // the user asked to stop while the column was read
    kSimulatorGone,    // the simulator stopped answering; nothing was written
    kNoAnswer,         // a call went unanswered too long; nothing was written
  };

  MainConv(sim::Simulator& simulator, Ui& ui) : simulator_(simulator), ui_(ui) {}

  // The command: choose a case, check it, choose the column, read it, write
  // the column data file, report. Returns when the conversion has ended.
  // When memory runs out (std::bad_alloc from anywhere in the command), the
  // command stops there, shows kOutOfMemory as an error with the normal
  // cursor, and a file being written is left as file_target.h says.
  // While the column is read, the Ui is told where the command stands; when
  // it asks to stop (at a progress report, or at the latest before the save
  // dialog), the command ends there with kStopped and the normal cursor, says
  // so in a message, and writes nothing. When the simulator stops answering
  // (a failure whose cause is kSimulatorGone, at any step after the open), or
  // leaves a call unanswered too long (kNoAnswer), the command ends there the
  // same way with that outcome: no later call is made and nothing is written.
  // A call the user stopped while it waited (a failure whose cause is
  // kStopped) ends it as a stop at a progress report does (kStopped).
  void ConvertCase();

  Outcome LastOutcome() const { return outcome_; }
  // The reason of the last step that failed in the last conversion (the
  // simulator's own words), or the empty text.
  const std::string& LastReason() const { return reason_; }
  // The column data file the last conversion wrote, or the empty text when it
  // wrote none.
  const std::string& LastSavedPath() const { return saved_path_; }
  // Every failure the last conversion passed over by its guard, in order, as
  // "<what could not be read>: <reason>". The command shows them in a warning
  // before the save dialog; a conversion that ended earlier leaves them to
  // the caller.
  const std::vector<std::string>& PassedOver() const { return swallowed_; }
  // True once a conversion has opened a case; CurrentCase is the no-case
  // placeholder (an empty reference) until then.
  bool HasCase() const { return !CurrentCase.IsEmpty(); }

  // Module state, in declaration order; lives for the whole run.
  std::string SelectedName;
  sim::Object CurrentCase;
  Integer UnitTypeCode = 0;
  std::string UnitTypeName;
  Integer NumConvertibleTypes = 0;
  std::array<std::string, 11> ConvertibleTypes;
  ColumnRecord Column;

 private:
  // The guard: runs one step; a Failure abandons it, sets the failure
  // indicator and keeps the reason, and, unless `what` is empty (a failure the
  // command reports by a message of its own), adds "<what>: <reason>" to the
  // failures passed over. Returns whether the step completed.
  template <typename F>
  bool Step(const std::string& what, F&& step);
  // A guarded decision test: its value, or true when the test failed, so the
  // command enters the branch the test guards.
  template <typename F>
  bool Test(const std::string& what, F&& test);

  // One conversion, step by step. Each step that can end the command returns
  // false when it did, having told the user and set the outcome.
  void RunConversion();
  // Clears what the last conversion left (indicator, reasons, outcome), sets
  // the convertible types anew and empties Column.
  void StartAfresh();
  // Asks for the case file and opens it as CurrentCase, with the wait cursor.
  bool OpenCase(std::string& case_path);
  // Fills `summary` from CurrentCase and checks that the case is valid.
  bool CheckCase(CaseSummary& summary);
  // Searches the operations for the convertible ones and sets `chosen`: the
  // only candidate, or the one the user picks among several.
  bool ChooseColumn(std::string& chosen);
  // Shows the wait cursor again and checks that `chosen` is converged.
  bool CheckConverged(const std::string& chosen);
  // Sets UnitTypeName and UnitTypeCode from `chosen`; warns of a column
  // that is not a standard distillation unit.
  void Classify(const std::string& chosen);
  // Names Column after `chosen` and has the readers fill it; stops when the
  // Ui asks to.
  void ReadColumn(const std::string& chosen);
  // Says what could not be read, then has the writer ask for the output file
  // and write it; `save` tells how that ended. False, with an error shown,
  // when the write failed.
  bool WriteFile(const std::string& case_path, const CaseSummary& summary, ColumnFileSave& save);
  // Tells the user how the write ended and sets the outcome.
  void ReportSaved(const ColumnFileSave& save);

  // Tells the Ui where the command stands, then stops when it asks to.
  void Report(const Progress& progress);
  void StopIfRequested();
  // What a reader is handed to report the items of `step`.
  ReportProgress ProgressOf(std::string_view step);
  sim::Object Operations() const;
  bool IsConvertible(const std::string& visible_type_name) const;
  void ReadMaterialStreams(DynamicTable<StreamRecord>& streams, Integer count,
                           Integer& num_material, const char* what);
  // The search and the choice: UnitTypeName := the visible type name of
  // operation k.
  void ReadTypeOf(Integer k);

  sim::Simulator& simulator_;
  Ui& ui_;
  bool failed_ = false;   // the failure indicator of one run
  bool opening_ = false;  // the case is being opened: its failure is told as such
  std::string reason_;    // the reason of the last failed step
  std::string saved_path_;
  std::vector<std::string> swallowed_;
  Outcome outcome_ = Outcome::kNotRun;
};

}  // namespace fenwold

#endif  // FENWOLD_CONVERT_MAINCONV_H_
