#include "datafile/column_file_reader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "convert/mainconv.h"
#include "datafile/column_file.h"
#include "datafile/column_file_lines.h"
#include "examples/casegen.h"
#include "sim/builtin_simulator.h"
#include "tests/convert/case_files.h"
#include "tests/datafile/sample_column.h"
#include "tests/support/memory_print_target.h"
#include "tests/support/scripted_ui.h"
#include "tests/test_paths.h"

namespace fenwold {
namespace {

using testing::ExpectRoundTrip;
using testing::LineOf;
using testing::MakeColumn;
using testing::MakeDepropaniser;
using testing::MakeSummary;

// Used to write infinite values into the round-trip column.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The unit type defaults to 1; the round trip also writes some columns with 2.
std::string Written(const ColumnRecord& column, Integer unit_type = 1) {
  MemoryPrintTarget target;
  WriteColumnSections(target, MakeSummary(), column, unit_type, "Distillation");
  return target.contents();
}

// Replaces only the first occurrence. A search text that is not found fails the test and returns
// the file unchanged, so a stale case shows up as a failure instead of quietly testing the good
// file.
std::string Replaced(std::string file, const std::string& from, const std::string& to) {
  const std::size_t at = file.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  return at == std::string::npos ? file : file.replace(at, from.size(), to);
}

// `file` without the line that begins with `prefix`.
std::string WithoutLine(const std::string& file, const std::string& prefix) {
  // Cuts from the prefix through the CR LF that follows it, so every later line moves up by one.
  const std::size_t at = file.find(prefix);
  return file.substr(0, at) + file.substr(file.find("\r\n", at) + 2);
}

// Columns of every shape the writer meets, up to the largest: each reads back
// without a fault and writes again to the same bytes.
TEST(ColumnFileReader, RoundTripOverWrittenColumns) {
  // Shapes range from an empty column to the largest tables (1000 stages, 101 components, 11
  // pump-arounds, 11 feeds and 21 products). They alternate between the two unit types.
  const struct {
    const char* label;
    std::function<ColumnRecord()> make;
    Integer unit_type;
  } cases[] = {
      {"empty column", [] { return MakeColumn(0, 0, 0, 0, 0); }, 1},
      {"one stage, no components", [] { return MakeColumn(1, 0, 0, 1, 1); }, 2},
      {"depropaniser: energy streams, exponents, a name outside ASCII", MakeDepropaniser, 1},
      {"40 x 14", [] { return MakeColumn(40, 14, 4, 8, 3); }, 2},
      {"largest: 1000 stages, 101 components, every table full",
       [] { return MakeColumn(1000, 101, 11, 11, 21); }, 1},
      {"negative and non-finite values",
       [] {
         ColumnRecord c = MakeColumn(3, 2, 1, 1, 1);
         // These are extremes of the print form: a tiny negative, both infinities, the largest
         // finite magnitude, a NaN, negative stage numbers, a stage of -32768 and an empty name.
         // Each must be written and then read back to the same bytes.
         c.Stages.at(1).Temperature = -1e-300;
         c.Stages.at(1).Pressure = kInfinity;
         c.Stages.at(2).HeatDuty = -kInfinity;
         c.Stages.at(0).HeatDuty = -std::numeric_limits<double>::max();
         c.Stages.at(2).LiquidFlow = std::numeric_limits<double>::quiet_NaN();
         c.PumpArounds.at(0).DrawStage = -3;
         c.FeedStage.at(0) = -32768;
         c.Feeds.at(0).Temperature = 123456789012345;  // 15 digits, ends at column 56
         c.Feeds.at(0).Name = "";
         return c;
       },
       1},
  };
  // ExpectRoundTrip reads the text, writes the record again and requires byte-for-byte equality.
  // The label is there to name the case when it fails.
  for (const auto& c : cases) ExpectRoundTrip(Written(c.make(), c.unit_type), c.label);
}

// Files written by whole conversions of generated cases, one with every table
// full, and the committed expected files of the bundled examples.
TEST(ColumnFileReader, RoundTripOverConvertedFiles) {
  // A scratch folder. Each case overwrites case.hsc and out.trn there.
  const std::filesystem::path folder = testing::TestFolder();
  const struct {
    const char* label;
    casegen::CaseDesign design;
  } cases[] = {
      {"debutanizer", casegen::Example("debutanizer")},
      {"sized 40x14", casegen::SizedCase(40, 14, 4, 8, 3)},
      {"every table full", casegen::SizedCase(5, 101, 11, 21, 11)},
  };
  for (const auto& c : cases) {
    const std::string hsc = testing::WriteCase(folder, "case.hsc", casegen::MakeCase(c.design));
    sim::BuiltinSimulator simulator;
    // The scripted UI answers the open dialog with the case file and the save dialog with out.trn,
    // in that order, so ConvertCase runs with no person at the keyboard.
    ScriptedUi ui;
    ui.open_answers.push_back(hsc);
    ui.save_answers.push_back((folder / "out.trn").string());
    MainConv command(simulator, ui);
    command.ConvertCase();
    // The conversion must have saved, and saved where it was told to, before its output is read
    // back.
    ASSERT_EQ(command.LastOutcome(), MainConv::Outcome::kSaved) << c.label;
    ASSERT_EQ(command.LastSavedPath(), (folder / "out.trn").string());
    ExpectRoundTrip(testing::ReadFile(command.LastSavedPath()), c.label);
  }
  // Committed files from the test data folder are checked too, each labelled by its name.
  for (const char* name : {"depropaniser.trn", "examples/debutanizer.trn",
                           "examples/gas-plant-T-100.trn", "examples/gas-plant-T-101.trn"})
    ExpectRoundTrip(testing::ReadFile(std::string(testing::TestDataFolder()) + "/" + name), name);
}

// What the file keeps comes back in the record: the material streams only,
// renumbered from 0, with their stages; names back in UTF-8.
TEST(ColumnFileReader, ReadsTheRecord) {
  const ColumnFileReading reading = ReadColumnFile(Written(MakeDepropaniser()));
  ASSERT_TRUE(reading.ok());
  const ColumnRecord& c = reading.data.column;
  // Feeds and material feeds both number 2: the depropaniser's energy streams are not in the
  // record read back.
  EXPECT_EQ(c.NumFeeds, 2);
  EXPECT_EQ(c.NumMaterialFeeds, 2);
  // The literal is split because 'd' is a hex digit and would otherwise run on into the \xBC
  // escape.
  EXPECT_EQ(c.Feeds.at(0).Name,
            "Zulauf S\xC3\xBC"
            "d");
  EXPECT_EQ(c.Feeds.at(1).Name, "Recycle");
  EXPECT_EQ(c.Feeds.at(1).Kind, "MATERIAL");
  EXPECT_EQ(c.FeedStage.at(1), 6);
  // These are compared with EXPECT_EQ and no tolerance: values with up to 15 significant digits
  // must come back as exactly the same doubles.
  EXPECT_EQ(c.Feeds.at(1).VapourComposition.at(0), 1e-15);
  EXPECT_EQ(c.Products.at(1).Name, "Bottoms");
  EXPECT_EQ(c.ProductStage.at(1), 8);
  EXPECT_EQ(c.PumpArounds.at(0).DrawStage, 2);
  EXPECT_EQ(c.PumpArounds.at(0).ReturnStream.LiquidEnthalpy, -123456.789012345);
  EXPECT_EQ(c.Stages.at(7).Temperature, 98.7456321458796);
  EXPECT_EQ(c.ComponentNames.at(4), "n-Pentane");
  EXPECT_EQ(reading.data.summary.NumStreams, 34);
  EXPECT_EQ(reading.data.unit_type_name, "Distillation");

  // The lines of the repeated blocks.
  const std::string file = Written(MakeDepropaniser());
  const ColumnFileLines& lines = reading.data.lines;
  // Each recorded number is that of the first line of its block, as LineOf finds it in the same
  // written text. Index 1 of stage_blocks is the flows block.
  EXPECT_EQ(lines.component_names, LineOf(file, "CSM_CompName =  1 "));
  EXPECT_EQ(lines.stage_blocks[1], LineOf(file, "CSM_StgByStgLFlowVFlow =  1 "));
  EXPECT_EQ(lines.stage_compositions, LineOf(file, "CSM_StageComposition =  1 "));
  EXPECT_EQ(lines.pump_arounds, LineOf(file, "CSM_P/AName"));
  EXPECT_EQ(lines.feed_compositions, LineOf(file, "[###          Stage     Compn"));
  EXPECT_EQ(lines.products, LineOf(file, "CSM_ProdName"));
}

// Broken files, each with its exact faults.
TEST(ColumnFileReader, BrokenFiles) {
  const std::string good = Written(MakeDepropaniser());
  const auto line = [&](const std::string& prefix) { return LineOf(good, prefix); };
  // The number of the good file's last line, the second after CSM_PPDataPres. Cutting that line's
  // CR LF, or appending text after it, puts the fault on this line or the next.
  const int last = line("CSM_PPDataPres") + 2;
  // Each broken file differs from the good one in one place, and its line numbers are taken from
  // the good file. A removed section or line is therefore reported at the line where it stood, and
  // a count that is too high is reported just after the last line it had. Text quoted in a message
  // shows bytes outside ASCII as \x escapes, and a control character is named by its hex byte.
  const struct {
    const char* label;
    std::string file;
    std::vector<ColumnFileFault> faults;
  } cases[] = {
      {"a missing section",
       Replaced(good,
                good.substr(good.find("[### Unit Names]"),
                            good.find("[### Unit Conversions") - good.find("[### Unit Names]")),
                ""),
       {{line("[### Unit Names]"),
         "expected \"[### Unit Names]\", found \"[### Unit Conversions To SI]\""}}},
      {"a count above the lines that follow",
       Replaced(good, "CSM_NumStages =  8 ", "CSM_NumStages =  9 "),
       {{line("CSM_HeatDuty =  8 ") + 1,
         "expected \"CSM_HeatDuty = \" for stage 9 of 9 (CSM_NumStages), found an empty line"}}},
      {"a count below the lines that follow",
       Replaced(good, "CSM_NumComponents =  5 ", "CSM_NumComponents =  4 "),
       {{line("CSM_CompName =  5 "),
         "expected an empty line after the 4 components of CSM_NumComponents, found "
         "\"CSM_CompName =  5 ,  n-Pentane\""}}},
      {"a heading with a byte outside ASCII",
       Replaced(good, "[### Unit Names]", "[### Unit N\xE4mes]"),
       {{line("[### Unit Names]"),
         "expected \"[### Unit Names]\", found \"[### Unit N\\xE4mes]\""}}},
      {"a stage composition line missing",
       WithoutLine(good, "CSM_StageComposition =  8  ,    5 "),
       {{line("CSM_StageComposition =  8  ,    5 "),
         "expected \"CSM_StageComposition = \" for stage 8, component 5 of 5 "
         "(CSM_NumComponents), found an empty line"}}},
      {"a count outside its table",
       Replaced(good, "CSM_NumPumpArounds =  1 ", "CSM_NumPumpArounds =  12 "),
       {{line("CSM_NumPumpArounds"), "column 22: expected a count from 0 to 11, found \"12\""}}},
      {"a line ending in LF only",
       Replaced(good, "CSM_ColName = T-100\r\n", "CSM_ColName = T-100\n"),
       {{line("CSM_ColName"), "expected CR LF at the end of the line, found LF only"}}},
      {"a number that does not parse",
       Replaced(good, "CSM_HeatDuty =  1 ,  -1523.45678912345 ", "CSM_HeatDuty =  1 ,  -1523,5 "),
       {{line("CSM_HeatDuty =  1 "),
         "column 22: expected a number in the print form, found \"-1523,5\""}}},
      {"a number outside the print form",
       Replaced(good, "CSM_HeatDuty =  8 ,   1876.54321098765 ", "CSM_HeatDuty =  8 ,   1876.50 "),
       {{line("CSM_HeatDuty =  8 "),
         "column 22: expected a number in the print form, found \"1876.50\""}}},
      {"a stage number out of turn",
       Replaced(good, "CSM_StgByStgLFlowVFlow =  3 ", "CSM_StgByStgLFlowVFlow =  4 "),
       {{line("CSM_StgByStgLFlowVFlow =  3 "), "column 26: expected stage number 3, found \"4\""}}},
      {"a pump-around stage that changes",
       Replaced(good, "CSM_P/ADrawLflowVflow =  2 ", "CSM_P/ADrawLflowVflow =  3 "),
       {{line("CSM_P/ADrawLflowVflow"),
         "column 25: expected draw stage 2, as on the lines above, found \"3\""}}},
      {"a name with a control character",
       Replaced(good, "CSM_CompName =  2 ,  Propane", "CSM_CompName =  2 ,  Pro\tpane"),
       {{line("CSM_CompName =  2 "),
         "column 25: expected a printable Windows-1252 character in the name, found byte 0x09"}}},
      {"a file cut inside a line",
       good.substr(0, good.find("CSM_P/AName") + 8),
       {{line("CSM_P/AName"), "expected CR LF at the end of the line: the file is cut short"}}},
      {"a file cut at a line end",
       good.substr(0, good.find("[### Product Information]\r\n") + 27),
       {{line("[### Product Information]") + 1,
         "the file ends here; expected \"CSM_ProdName       =  \" for product 1 of 2 "
         "(CSM_NumProducts)"}}},
      {"a file without its last empty line",
       good.substr(0, good.size() - 2),
       {{last, "the file ends here; expected an empty line"}}},
      {"text after the end",
       good + "more\r\n",
       {{last + 1,
         "expected the end of the file after the last section's empty lines, found \"more\""}}},
  };
  // The whole fault list is compared, so any fault beyond the expected ones fails the case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ReadColumnFile(c.file).faults, c.faults);
  }
}

// Faults inside lines are all listed, each kind once: a fault met again on
// later lines says on how many, so that a fault on every line makes one
// message.
TEST(ColumnFileReader, ListsEachKindOfFaultOnce) {
  const std::string good = Written(MakeDepropaniser());
  const auto line = [&](const std::string& prefix) { return LineOf(good, prefix); };
  // Every line's CR removed, or only some.
  const auto lf_only = [](std::string file, std::size_t most) {
    std::size_t at = 0;
    for (std::size_t k = 0; k < most && (at = file.find("\r\n", at)) != std::string::npos; ++k)
      file.erase(at, 1);
    return file;
  };
  // Each heat duty written as 0.5 (the print form is .5), and each stage number
  // one too high.
  std::string zeros_before_points = good, stages_out_of_turn = good;
  // Goes from stage 8 down to 1. Since Replaced changes the first match, going upwards would turn
  // 1 into 2 and then find that new 2 before the real one.
  for (int k = 8; k >= 1; --k) {
    const std::string key = "CSM_HeatDuty =  " + std::to_string(k) + " ,";
    const std::size_t at = zeros_before_points.find(key);
    // Replaces everything from the key to the line's CR LF, whatever width the old number had.
    zeros_before_points.replace(at, zeros_before_points.find("\r\n", at) - at, key + "   0.5 ");
    stages_out_of_turn =
        Replaced(stages_out_of_turn, key, "CSM_HeatDuty =  " + std::to_string(k + 1) + " ,");
  }
  // The eight heat duty lines are consecutive, from heat_duty to heat_duty + 7.
  const int heat_duty = line("CSM_HeatDuty =  1 ");
  const struct {
    const char* label;
    std::string file;
    std::vector<ColumnFileFault> faults;
  } cases[] = {
      {"two faults of different kinds",
       Replaced(Replaced(good, "CSM_ColName = T-100\r\n", "CSM_ColName = T-100\n"),
                "CSM_HeatDuty =  8 ,   1876.54321098765 ", "CSM_HeatDuty =  8 ,   x "),
       {{line("CSM_ColName"), "expected CR LF at the end of the line, found LF only"},
        {line("CSM_HeatDuty =  8 "),
         "column 22: expected a number in the print form, found \"x\""}}},
      {"every line ending in LF only",
       lf_only(good, std::string::npos),
       {{0, "the file's lines end in LF only; a column data file's lines end in CR LF"}}},
      {"the first lines ending in LF only",
       lf_only(good, 3),
       {{1,
         "expected CR LF at the end of the line, found LF only; the same on 2 more lines, the "
         "last line 3"}}},
      {"the same fault on two lines",
       Replaced(Replaced(good, "CSM_ColName = T-100\r\n", "CSM_ColName = T-100\n"),
                "CSM_NumStages =  8 \r\n", "CSM_NumStages =  8 \n"),
       {{line("CSM_ColName"),
         "expected CR LF at the end of the line, found LF only; the same on "
         "line " +
             std::to_string(line("CSM_NumStages"))}}},
      {"a number out of the print form on every line of a block",
       zeros_before_points,
       {{heat_duty,
         "column 22: expected a number in the print form, found \"0.5\"; the same on 7 "
         "more lines, the last line " +
             std::to_string(heat_duty + 7)}}},
      {"stage numbers out of turn on every line",
       stages_out_of_turn,
       {{heat_duty,
         "column 16: expected stage number 1, found \"2\"; the same on 7 more "
         "lines, the last line " +
             std::to_string(heat_duty + 7)}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(ReadColumnFile(c.file).faults, c.faults);
  }
}

// Faults of different kinds are listed up to a limit; then the reading stops.
TEST(ColumnFileReader, ListsFaultsUpToTheLimit) {
  // Builds kMaxFaults + 5 lines, each of which will get a fault with different text, so no fault
  // is folded into an earlier one of the same kind.
  std::string lines;
  for (int k = 0; k < kMaxFaults + 5; ++k) lines += "item\r\n";
  std::vector<ColumnFileFault> faults;
  column_file_lines::Reader reader(lines, faults);
  // Each Read takes one line. Key consumes "item", and Fail reports its text as what was expected
  // at the position after the key, which is column 5 and the end of the line.
  const auto read_all = [&] {
    for (int k = 0; k < kMaxFaults + 5; ++k)
      reader.Read([&](column_file_lines::Line& line) {
        line.Key("item");
        // A kind of its own on each line: letters, not numbers, tell them apart.
        line.Fail("the item " + std::string(1, static_cast<char>('A' + k)));
      });
  };
  // Passing the limit ends the reading by throwing Stop, so read_all never finishes its loop.
  EXPECT_THROW(read_all(), column_file_lines::Stop);
  std::vector<ColumnFileFault> expected;
  for (int k = 0; k < kMaxFaults; ++k)
    expected.push_back({k + 1, "column 5: expected the item " +
                                   std::string(1, static_cast<char>('A' + k)) +
                                   ", found the end of the line"});
  expected.push_back({kMaxFaults, "too many faults: the rest of the file is not read"});
  EXPECT_EQ(faults, expected);
}

// A file that cannot be read, or holds no text, gets one fault for the whole
// file, saying what it is.
TEST(ColumnFileReader, FileThatCannotBeReadOrIsNoText) {
  const std::filesystem::path folder = testing::TestFolder();
  // Binary mode writes the bytes exactly as given, NUL and CR LF included.
  const auto write = [&](const char* name, const std::string& bytes) {
    const std::string path = (folder / name).string();
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  };
  const struct {
    const char* label;
    std::string path;
    std::string fault;
  } cases[] = {
      {"missing", (folder / "missing.trn").string(),
       "the file is not there (it may have been deleted or moved)"},
      {"a folder", folder.string(), "the file cannot be read: it is a folder"},
      {"empty", write("empty.trn", ""), "the file is empty"},
      {"binary", write("picture.trn", std::string("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16)),
       "the file holds binary data, not the text of a column data file"},
      {"zipped", write("zipped.trn", "PK\x03\x04\x14\0\x06\0"),
       "the file holds binary data, not the text of a column data file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    // The whole fault list must be that one fault for the whole file.
    EXPECT_EQ(ReadColumnFileAt(c.path).faults, (std::vector<ColumnFileFault>{{0, c.fault}}));
  }
  // A text of another kind is read as far as its first line.
  EXPECT_EQ(ReadColumnFileAt(write("notes.trn", "notes\r\n")).faults,
            (std::vector<ColumnFileFault>{
                {1, "expected \" 4.0 [ORVEL TRN Data File]\", found \"notes\""}}));
}

}  // namespace
}  // namespace fenwold
