/*
 * Runs fenwold-convert. It parses the command line with CLI11 and picks the simulator that opens
 * the case. Then it does one of three things: lists the case's operations, probes the real
 * simulator, or runs MainConv's conversion with a CliUi answering its dialogs. The case and output
 * paths are made full before the conversion sees them. With --record, a RecordingSimulator stands
 * between MainConv and the chosen simulator, and its recording is written last. The outcome maps
 * to an exit status through StatusOf, and a column that differs from -c overrides it as a usage
 * error.
 */
#include "cli/convert_tool.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <iostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "cli/arguments.h"
#include "cli/check_tool.h"
#include "cli/cli_ui.h"
#include "cli/record.h"
#include "cli/terminal.h"
#include "convert/list_operations.h"
#include "convert/mainconv.h"
#include "convert/messages.h"
#include "datafile/column_file.h"
#include "fenwold_version.h"
#include "sim/abbreviated.h"
#include "sim/failure.h"
#include "sim/full_path.h"
#include "sim/simulator_choice.h"
#include "sim/utf8_path.h"

namespace fenwold::cli {

namespace {

constexpr const char* kFooter =
    R"(The conversion runs exactly as File > Convert in the window program:
CASE answers the open dialog, OUTPUT the save dialog (a name without any full
stop gets ".TRN" appended), and COLUMN the selection dialog when the case has
several convertible columns. Every message goes to standard error. While the
column is read, a terminal on standard error shows how far the reading has got
(which part, stage or stream k of n) on one line that is cleared again; a file
or pipe gets only the messages.

Exit status:
)";

// Saved and saved-incomplete keep statuses of their own. A column not chosen is a usage error,
// since -c was missing or named no candidate. Every outcome not listed here, such as an invalid
// case or no candidate, ends as kExitEnded.
ExitStatus StatusOf(MainConv::Outcome outcome) {
  using O = MainConv::Outcome;
  switch (outcome) {
    case O::kSaved:
      return kExitSaved;
    case O::kSavedIncomplete:
      return kExitIncomplete;
    case O::kNotChosen:
      return kExitUsage;
    // Only an interruption asks the tool to stop (CliUi::StopRequested).
    case O::kStopped:
      return kExitInterrupted;
    default:
      return kExitEnded;
  }
}

// Each convertible operation becomes one tab-separated line: name, visible type, then "converged"
// or "not converged". A Failure while opening or listing ends with kExitEnded, and lines already
// written stay on `out`.
int List(sim::Simulator& simulator, const std::string& path, std::ostream& out, std::ostream& err) {
  try {
    for (const ConvertibleOperation& op : ListConvertibleOperations(simulator.Open(path)))
      out << op.name << '\t' << op.visible_type << '\t'
          << (op.converged ? "converged" : "not converged") << '\n';
    // A listing that did not reach its reader (a full disk, a closed pipe)
    // is no listing.
    if (!out.flush()) {
      err << "cannot write the listing of " << path << " to standard output\n";
      return kExitEnded;
    }
    return kExitSaved;
  } catch (const Failure& failure) {
    err << "cannot list the operations of " << path << ": " << failure.what() << '\n';
    return kExitEnded;
  }
}

// `real` is null where only the built-in simulator exists. The options of the real simulator
// (--timeout, --simulator, --member-map, --probe, --write-map) are then never added, so CLI11
// refuses them as unknown.
int Run(int argc, const char* const* argv, sim::Simulator& simulator, std::ostream& out,
        std::ostream& err, const RealSimulatorOptions* real) {
  CLI::App app{"Converts one converged column of a HYSYS case into a TARNO column data file.",
               "fenwold-convert"};
  std::string case_path;
  std::string output;
  std::optional<std::string> column;
  bool list = false;
  bool check = false;
  std::string record;
  // An empty name names no file: a usage error, never a fallback.
  const CLI::Validator not_empty(
      [](const std::string& value) {
        // For a CLI11 validator, an empty string means the value passes.
        return value.empty() ? std::string("must not be empty") : std::string();
      },
      "NOT EMPTY");
  app.add_option("CASE", case_path, "the simulation case (.hsc)")->required()->check(not_empty);
  CLI::Option* output_option =
      app.add_option("-o,--output", output, "the column data file (default: CASE with .trn)")
          ->check(not_empty);
  CLI::Option* column_option =
      app.add_option("-c,--column", column, "the column to convert when the case has several")
          ->check(not_empty);
  CLI::Option* check_flag =
      app.add_flag("--check", check,
                   "after writing, check the file as fenwold-check does and print its report to "
                   "standard error (the exit status stays that of the conversion)");
  CLI::Option* record_option =
      app.add_option("--record", record,
                     "also write what the simulator answered as a case document that converts "
                     "the same anywhere (attach it to a problem report)")
          ->check(not_empty);
  // A listing converts nothing: what only a conversion uses is refused with it.
  app.add_flag("--list", list, "list the convertible operations of CASE and exit")
      ->excludes(output_option)
      ->excludes(column_option)
      ->excludes(check_flag)
      ->excludes(record_option);
  std::optional<std::string> member_map;
  bool probe = false;
  std::optional<std::string> write_map;
  std::string simulator_choice;
  std::optional<unsigned> timeout;
  if (real != nullptr) {
    // Range keeps the timeout between 1 second and 24 hours; it is turned into milliseconds
    // further down.
    app.add_option("--timeout", timeout,
                   "seconds one call of the simulator may go unanswered, or be refused as busy, "
                   "before the conversion ends with nothing written (default: 180)")
        ->check(CLI::Range(1u, 24u * 3600u));
    // IsMember refuses anything but builtin or com. Left empty, the kind of case file decides.
    app.add_option("--simulator", simulator_choice,
                   "builtin or com: the simulator that opens CASE (default: the built-in one for "
                   "a case document, such as a recording; the simulator itself for any other "
                   "file)")
        ->check(CLI::IsMember({"builtin", "com"}));
    app.add_option("--member-map", member_map,
                   "corrections to the member table of the simulator's automation interface")
        ->check(not_empty);
    CLI::Option* probe_flag =
        app.add_flag("--probe", probe,
                     "ask the simulator how it answers each member of the member table, on the "
                     "first column of CASE, and exit")
            ->excludes(output_option)
            ->excludes(column_option)
            ->excludes(check_flag)
            ->excludes(record_option);
    // needs(probe_flag) makes --write-map without --probe a usage error.
    app.add_option("--write-map", write_map,
                   "with --probe: write a member file choosing, for each member, the first path "
                   "that answered as the converter expects (put it beside the program as "
                   "fenwold-members.json)")
        ->check(not_empty)
        ->needs(probe_flag);
  }
  app.set_version_flag("--version", std::string("fenwold-convert ") + kVersion);
  app.footer(kFooter + ExitStatusLines(BatchTool::kConvert));
  // A path starting with / is a path, never a /x-style option.
  app.allow_windows_style_options(false);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // A zero from app.exit means --help or --version was shown, and the tool ends with status 0.
    return app.exit(e, out, err) == 0 ? 0 : kExitUsage;
  }

  // CASE names one file (where the tool expands wildcards, one that matches
  // one file).
  const std::vector<std::string> named = FilesNamed(case_path);
  // Only the first two names are printed. For example, three matches print "a, b, ..." and the
  // tool stops before opening anything.
  if (named.size() > 1) {
    err << "CASE names " << named.size() << " files (" << named[0] << ", " << named[1]
        << (named.size() > 2 ? ", ..." : "") << "); give one\n"
        << "Run with --help for more information.\n";
    return kExitUsage;
  }
  // FilesNamed gives at least one name on either platform, the argument itself when nothing else,
  // so front() has an element.
  case_path = named.front();
  // The open dialog hands over a full path.
  const std::string full_path = Utf8FromPath(FullPath(PathFromUtf8(case_path)));
  // Case documents (recordings above all) convert with the built-in
  // simulator wherever the tool runs; what the simulator saved goes to it.
  const bool use_real =
      real != nullptr && (simulator_choice == "com" ||
                          (simulator_choice.empty() && !sim::OpensWithBuiltin(full_path)));
  // These options only configure the real simulator. When the built-in one opens the case they
  // would have no effect, so they are refused rather than silently ignored.
  if (real != nullptr && !use_real && (probe || member_map || timeout)) {
    err << "--probe, --member-map and --timeout are for the simulator itself; " << full_path
        << " is opened by the built-in simulator (use --simulator com to send it to the "
           "simulator)\n";
    return kExitUsage;
  }
  // `real->simulator` is dereferenced only when `use_real` is true, which requires `real` to be
  // non-null.
  sim::Simulator& chosen = use_real ? *real->simulator : simulator;
  if (use_real) {
    // For example, --timeout 180 becomes 180000 ms. The 24-hour maximum gives 86400000, which fits
    // in unsigned long.
    if (timeout) real->use_timeout(*timeout * 1000ul);
    try {
      // Called even when no --member-map was given. A member file that cannot be used arrives as a
      // Failure and ends as a usage error.
      real->use_member_map(member_map);
    } catch (const Failure& failure) {
      err << failure.what() << '\n';
      return kExitUsage;
    }
    if (probe) {
      // Made full so that it compares with the full case path on equal terms. Only a probe writes
      // a member file, so the check is needed only here.
      if (write_map) write_map = Utf8FromPath(FullPath(PathFromUtf8(*write_map)));
      if (write_map == full_path) {
        err << "The member file cannot be the case file itself.\n";
        return kExitUsage;
      }
      return real->probe(full_path, write_map, out, err);
    }
  }
  // --list gets here without -o, -c, --check or --record, which CLI11 excludes, but after the
  // simulator choice and its options are applied.
  if (list) return List(chosen, full_path, out, err);
  // The save dialog too: the ".TRN" rule looks at the full path.
  output = Utf8FromPath(output.empty() ? PathFromUtf8(full_path).replace_extension(".trn")
                                       : FullPath(PathFromUtf8(output)));

  if (!record.empty()) {
    // The recording path is checked against the case and against the output file under the name
    // the save will give it. This happens before anything is converted, so a bad path costs no
    // conversion.
    if (const auto problem = RecordPathProblem(record, full_path, WithTrnExtension(output))) {
      err << *problem << '\n';
      return kExitUsage;
    }
  }
  // Built on every run, but handed to MainConv only when --record is given.
  sim::RecordingSimulator recorder(chosen);
  // Until the recording is written (or the conversion ends unrecorded).
  std::optional<RecordingUnderWay> recording_under_way;
  if (!record.empty()) recording_under_way.emplace();
  // The dialogs see the full case path and the full output path worked out above, so the save's
  // ".TRN" rule sees a full path.
  CliUi ui(full_path, output, column, err);
  // Only the process's own standard error can be a terminal.
  ui.SetProgressLine(&err == &std::cerr && StandardErrorIsTerminal());
  MainConv command(record.empty() ? chosen : recorder, ui);
  // The lambda holds `command` by reference and is read by SaveDialog. The name it returns is
  // therefore the column about to be saved.
  ui.SetSavedColumn([&command] { return command.Column.Name; });
  command.ConvertCase();
  // Leaves the terminal line blank before the closing messages below.
  ui.ClearProgress();
  using O = MainConv::Outcome;
  const O outcome = command.LastOutcome();
  // A failed open already names the reason in its message.
  if (outcome == O::kInvalidCase && !command.LastReason().empty())
    err << "The simulator's reason: " << command.LastReason() << '\n';
  // A conversion that ended before the save dialog has not shown what it
  // passed over, and what it passed over may be why it ended.
  if ((outcome == O::kNoCandidate || outcome == O::kNotChosen || outcome == O::kNotConverged) &&
      !command.PassedOver().empty()) {
    err << "Some data could not be read:\n";
    const std::vector<std::string>& passed_over = command.PassedOver();
    // With n items over the limit L, the first L are listed and AndMore(n - L) counts the rest in
    // one line.
    for (std::size_t k = 0; k < passed_over.size() && k < messages::kMostListed; ++k)
      err << "- " << passed_over[k] << '\n';
    if (passed_over.size() > messages::kMostListed)
      err << AndMore(passed_over.size() - messages::kMostListed) << '\n';
  }
  // The check report goes to standard error and never changes the exit status. It runs only when a
  // file was actually saved.
  if (check && !command.LastSavedPath().empty()) CheckFile(command.LastSavedPath(), err);
  // A column that differs from -c overrides whatever outcome MainConv returned.
  const int status = ui.WrongColumn() ? kExitUsage : StatusOf(outcome);
  // With --record, the tool ends with whatever WriteRecording returns, given the conversion's
  // status.
  return record.empty() ? status : WriteRecording(recorder, record, status, err);
}

}  // namespace

int RunConvertTool(int argc, const char* const* argv, sim::Simulator& simulator, std::ostream& out,
                   std::ostream& err, const RealSimulatorOptions* real) {
  try {
    // A std::bad_alloc escaping Run, such as from --list, ends with the out-of-memory message and
    // kExitEnded instead of leaving main uncaught.
    return Run(argc, argv, simulator, out, err, real);
  } catch (const std::bad_alloc&) {  // the command catches its own; this is --list
    err << messages::kOutOfMemory << '\n';
    return kExitEnded;
  }
}

}  // namespace fenwold::cli
