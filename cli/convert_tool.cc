#include "cli/convert_tool.h"

#include <CLI/CLI.hpp>
#include <filesystem>
#include <optional>
#include <string>

#include "cli/cli_ui.h"
#include "convert/list_operations.h"
#include "convert/mainconv.h"
#include "sim/failure.h"
#include "sim/utf8_path.h"

namespace fenwold::cli {

namespace {

constexpr const char* kFooter =
    R"(The conversion runs exactly as File > Convert in the window program:
CASE answers the open dialog, OUTPUT the save dialog (a name without any full
stop gets ".TRN" appended), and COLUMN the selection dialog when the case has
several convertible columns. Every message goes to standard error.

Exit status:
  0  the column data file was saved, and every value was read
  1  the conversion ended with a message; nothing was saved (the case could not
     be opened, is not valid, has no convertible column, the column is not
     converged, or the file could not be written)
  2  usage error, or several convertible columns and no (or no matching) -c
  3  the file was saved, but some data could not be read: it is incomplete)";

int ExitStatus(MainConv::Outcome outcome) {
  using O = MainConv::Outcome;
  switch (outcome) {
    case O::kSaved:
      return kExitSaved;
    case O::kSavedIncomplete:
      return kExitIncomplete;
    case O::kNotChosen:
      return kExitUsage;
    default:
      return kExitEnded;
  }
}

int List(sim::Simulator& simulator, const std::string& path, std::ostream& out, std::ostream& err) {
  try {
    for (const ConvertibleOperation& op : ListConvertibleOperations(simulator.Open(path)))
      out << op.name << '\t' << op.visible_type << '\t'
          << (op.converged ? "converged" : "not converged") << '\n';
    return kExitSaved;
  } catch (const Failure& failure) {
    err << "cannot list the operations of " << path << ": " << failure.what() << '\n';
    return kExitEnded;
  }
}

}  // namespace

int RunConvertTool(int argc, const char* const* argv, sim::Simulator& simulator, std::ostream& out,
                   std::ostream& err) {
  CLI::App app{"Converts one converged column of a HYSYS case into a TARNO column data file.",
               "fenwold-convert"};
  std::string case_path;
  std::string output;
  std::optional<std::string> column;
  bool list = false;
  app.add_option("CASE", case_path, "the simulation case (.hsc)")->required();
  app.add_option("-o,--output", output, "the column data file (default: CASE with .trn)");
  app.add_option("-c,--column", column, "the column to convert when the case has several");
  app.add_flag("--list", list, "list the convertible operations of CASE and exit");
  app.footer(kFooter);
  // A path starting with / is a path, never a /x-style option.
  app.allow_windows_style_options(false);
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    return app.exit(e, out, err) == 0 ? 0 : kExitUsage;
  }

  // The open dialog hands over a full path.
  const std::string full_path = Utf8FromPath(std::filesystem::absolute(PathFromUtf8(case_path)));
  if (list) return List(simulator, full_path, out, err);
  if (output.empty()) output = Utf8FromPath(PathFromUtf8(case_path).replace_extension(".trn"));

  CliUi ui(full_path, output, column, err);
  MainConv command(simulator, ui);
  command.ConvertCase();
  const MainConv::Outcome outcome = command.LastOutcome();
  if ((outcome == MainConv::Outcome::kOpenFailed || outcome == MainConv::Outcome::kInvalidCase) &&
      !command.LastReason().empty())
    err << "The simulator's reason: " << command.LastReason() << '\n';
  return ExitStatus(outcome);
}

}  // namespace fenwold::cli
