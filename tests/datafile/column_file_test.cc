#include "datafile/column_file.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sim/failure.h"
#include "sim/utf8_path.h"
#include "tests/convert/case_files.h"
#include "tests/datafile/sample_column.h"
#include "tests/support/memory_print_target.h"
#include "tests/test_paths.h"

namespace fenwold {
namespace {

using testing::LineEnds;
using testing::MakeColumn;
using testing::MakeDepropaniser;
using testing::MakeSummary;
using testing::SplitLines;

std::string Sections(const ColumnRecord& column, const CaseSummary& summary = MakeSummary()) {
  MemoryPrintTarget target;
  WriteColumnSections(target, summary, column, 1, "Distillation");
  testing::ExpectRoundTrip(target.contents(), "written file");
  return target.contents();
}

// The whole file of a column with no stages, components, pump-arounds, feeds
// or products: every fixed text, every empty section, and the empty lines
// between sections (two after each, one after section F).
TEST(ColumnFile, EmptyColumnWholeFile) {
  const std::string expected =
      // A: header and counters.
      " 4.0 [ORVEL TRN Data File]\r\n"
      "Inf_Program_Name = Fenwold]\r\n"
      "Inf_Program_Version = 1.8 Beta]\r\n"
      "\r\n\r\n"
      "[COUNTERS]\r\n"
      "CSM_Present =  1 \r\n"
      "HYD_Present =  1 \r\n"
      "\r\n\r\n"
      // B: project description; the date is empty, so the line ends ": ".
      "[DATA]\r\n"
      "[### Project Description]\r\n"
      "Proj_Descript=    1, Run ID : Depropaniser\r\n"
      "Proj_Descript=    2, Date : \r\n"
      "Proj_Descript=    3, Number of blocks/streams :  12  ~   34 \r\n"
      "\r\n\r\n"
      // C: simulator data.
      "[### CSM - SIMULATOR DATA]\r\n"
      "CSM_VersNo = 2.1\r\n"
      "CSM_Date = 25/Sep/1997\r\n"
      "CSM_Source = HYSYS\r\n"
      "CSM_ColName = T-100\r\n"
      "CSM_UnitType     =  1 \r\n"
      "CSM_UnitTypeName = Distillation\r\n"
      "CSM_NumComponents =  0 \r\n"
      "CSM_NumStages =  0 \r\n"
      "CSM_NumFeeds =  0 \r\n"
      "CSM_NumProducts =  0 \r\n"
      "CSM_NumPumpArounds =  0 \r\n"
      "\r\n\r\n"
      // D: component names: only the heading.
      "[### Component Names]\r\n"
      "\r\n\r\n"
      // E: unit names.
      "[### Unit Names]\r\n"
      "CSM_FlowUnit = kgmole/s\r\n"
      "CSM_TempUnit = C\r\n"
      "CSM_PressureUnit = kPa\r\n"
      "CSM_EnthalpyUnit = kJ/kgmole\r\n"
      "CSM_EntropyUnit = kJ/kgmole-C\r\n"
      "CSM_HeatFlowUnit = kJ/s\r\n"
      "CSM_LengthUnit = m\r\n"
      "CSM_DensityUnit = kmol/m3\r\n"
      "CSM_SurfTenUnit = dyne/cm\r\n"
      "\r\n\r\n"
      // F: each number ends at column 24 (1000) or 21 (1, 0) and the last text
      // begins at column 28; the open last line and one empty line.
      "[### Unit Conversions To SI]\r\n"
      "CSM_FlowConv    =  1000      ;      ; (Mol/s)\r\n"
      "CSM_TempConv    =  1         ;      ; (C)\r\n"
      "CSM_PressureConv=  1000     ;      ; (n / M2) ; \r\n"
      "CSM_EnthalpyConv=  1         ;      ; (J/Mol)\r\n"
      "CSM_EntropyConv =  1         ;      ; (J/Mol-C)\r\n"
      "CSM_HeatFlowConv=  1000      ;      ; (J/s)\r\n"
      "CSM_TempOffset  =  0         ;      ; (Temperature Offset)\r\n"
      "CSM_PressOffset =  0         ;      ; (Pressure Offset)\r\n"
      "\r\n"
      // G: two headings.
      "[### Heat Flow / Duty Per Stage]\r\n"
      "[###          Stage  Heat Flow/Duty]\r\n"
      "\r\n\r\n"
      // H: the heading and the seven column headings.
      "[### Stage by Stage Information]\r\n"
      "[###                  Stage No.     Temperature       Pressure]\r\n"
      "[###                  Stage No.     Liquid Flow    Vapour Flow]\r\n"
      "[###                  Stage No.     Liq. Enthalpy   Vap. Enthalpy]\r\n"
      "[###                  Stage No.  Liq. Entropy    Vap. Entropy]\r\n"
      "[###                  Stage No.  Liq. Density    Vap. Density]\r\n"
      "[###                  Stage No.  Liq. Molecular Weight    Vap. Molecular Weight]\r\n"
      "[###                  Stage No.  Liq. Surface Tension]\r\n"
      "\r\n\r\n"
      // I: two headings.
      "[### Stage by Stage Composition (Molar Fraction)]\r\n"
      "[###              Stage    Compn   Liquid    Vapour]\r\n"
      "\r\n\r\n"
      // J
      "[### P/A Information]\r\n"
      "\r\n\r\n"
      // K: no material feeds: the composition heading follows directly.
      "[### Feed Information]\r\n"
      "[### Feed Compositions (Molar Fraction)]\r\n"
      "\r\n\r\n"
      // L
      "[### Product Information]\r\n"
      "[### Product Compositions (Molar Fraction)]\r\n"
      "\r\n\r\n"
      // M: the 0 stands in the zone at column 28; two empty lines end the file.
      "[### Miscellaneous Information]\r\n"
      "CSM_FlashCondition =  1 \r\n"
      "CSM_PPDataPres =             0 \r\n"
      "\r\n\r\n";
  EXPECT_EQ(Sections(MakeColumn(0, 0, 0, 0, 0)), expected);
}

// The example lines of the file format, each found whole in a written file.
TEST(ColumnFile, ExampleLines) {
  ColumnRecord column = MakeColumn(3, 1, 1, 1, 1);
  column.ComponentNames.at(0) = "Methane";
  column.Stages.at(0).HeatDuty = -1500;
  column.Stages.at(2).Temperature = 78.25;
  column.Stages.at(2).Pressure = 120;
  column.Stages.at(2).LiquidDensity = 12.5;
  column.Stages.at(2).VapourDensity = 0.0412;
  column.PumpArounds.at(0).DrawStage = 0;  // drawn from the first stage
  column.FeedStage.at(0) = 5;
  column.Feeds.at(0).Temperature = 25.5;  // ends exactly at column 42
  column.Feeds.at(0).Pressure = 101.325;
  const std::vector<std::string> lines = SplitLines(Sections(column));
  const struct {
    const char* name;
    std::string line;
  } cases[] = {
      {"stage", "CSM_StgByStgTempPress =  3  ,   3  ,   78.25  ,    120 "},
      {"density", "CSM_StgByStgLVDensity  =     3  ,    3  ,    12.5  ,    .0412 "},
      {"heat duty", "CSM_HeatDuty =  1 ,  -1500 "},
      {"component", "CSM_CompName =  1 ,  Methane"},
      {"project", "Proj_Descript=    3, Number of blocks/streams :  12  ~   34 "},
      {"pump-around draw at first stage", "CSM_P/ADrawTempPress =  0  ,    21  ,    101 "},
      {"first stage's own line", "CSM_StgByStgLFlowVFlow =  1  ,    1  ,    1  ,    2 "},
      {"entropy from column 28", "CSM_StgByStgLVEntropy =      1  ,    1  ,    50  ,    60 "},
      {"surface tension", "CSM_StgByStgSurfaceTen  =    2  ,    2  ,    5.5 "},
      {"feed temperature at a zone start: a full zone",
       "CSM_FeedTempPress  =     1  ,  5  ,  25.5 " + std::string(14, ' ') + " ,  101.325 "},
      {"product temperature joined", "CSM_ProdTempPress  =   1  ,  1  ,  23  ,  103 "},
      {"stage composition",
       "CSM_StageComposition =  2  ,    1  ,    .125 " + std::string(11, ' ') + " ,    .5 "},
      {"feed composition", "CSM_FeedCompn =  1  ,  1  ,  .015625  ,  .03125 "},
  };
  for (const auto& c : cases) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), c.line), lines.end())
        << c.name << ": no line \"" << c.line << "\"";
  }
  // The last line with text, then two empty lines end the file.
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[lines.size() - 3], "CSM_PPDataPres =" + std::string(13, ' ') + "0 ");
  EXPECT_EQ(lines[lines.size() - 2], "");
  EXPECT_EQ(lines[lines.size() - 1], "");
}

TEST(ColumnFile, LineEndsPerColumnSize) {
  const struct {
    int stages, components, pump_arounds, feeds, products;
    int expected;
  } cases[] = {
      {10, 5, 2, 3, 2, 298},  // the worked example
      {0, 0, 0, 0, 0, 90},
      {1, 0, 0, 0, 0, 98},
      {0, 1, 0, 1, 1, 105},
      {3, 2, 1, 2, 1, LineEnds(3, 2, 1, 2, 1)},
      {25, 101, 11, 11, 21, LineEnds(25, 101, 11, 11, 21)},
  };
  for (const auto& c : cases) {
    const std::string file =
        Sections(MakeColumn(c.stages, c.components, c.pump_arounds, c.feeds, c.products));
    const auto crs = std::count(file.begin(), file.end(), '\r');
    const auto lfs = std::count(file.begin(), file.end(), '\n');
    const std::string size = std::to_string(c.stages) + "/" + std::to_string(c.components) + "/" +
                             std::to_string(c.pump_arounds) + "/" + std::to_string(c.feeds) + "/" +
                             std::to_string(c.products);
    EXPECT_EQ(static_cast<int>(SplitLines(file).size()), c.expected) << size;
    EXPECT_EQ(crs, c.expected) << size;  // no CR or LF but in the line ends
    EXPECT_EQ(lfs, c.expected) << size;
  }
}

// Energy streams write nothing and take no running number; the stage is that
// of the stream's position among all feeds or products.
TEST(ColumnFile, EnergyStreamsSkippedWithRunningNumbersKept) {
  ColumnRecord column = MakeColumn(1, 1, 0, 3, 2);
  column.NumMaterialFeeds = 2;  // as the conversion command counts them
  column.NumMaterialProducts = 1;
  column.Feeds.at(1).Kind = "ENERGY";
  column.Feeds.at(1).Name = "Q-Reb";
  column.Products.at(0).Kind = "Energy";  // not exactly "MATERIAL": skipped too
  column.FeedStage.at(0) = 3;
  column.FeedStage.at(1) = 7;
  column.FeedStage.at(2) = 9;
  column.ProductStage.at(0) = 1;
  column.ProductStage.at(1) = 8;
  const std::string file = Sections(column);
  // Feeds 0 and 2 are material (running numbers 1 and 2, stages 3 and 9);
  // feed 1 is an energy stream.
  const std::string feeds =
      "[### Feed Information]\r\n"
      "CSM_FeedName       =     1  , Feed1\r\n"
      // The temperature ends at column 40; the next zone adds 2 blanks.
      "CSM_FeedTempPress  =     1  ,  3  ,  21    ,  101 \r\n"
      "CSM_FeedLFlowVFlow =     1  ,  3  ,  .125  ,  .0625 \r\n"
      "CSM_FeedLVEnthalpy =     1  ,  3  , -1000  , -500 \r\n"
      "CSM_FeedLVEntropy  =     1  ,  3  ,  11  ,  21 \r\n"
      "CSM_FeedName       =     2  , Feed3\r\n"
      "CSM_FeedTempPress  =     2  ,  9  ,  23    ,  103 \r\n"
      "CSM_FeedLFlowVFlow =     2  ,  9  ,  .375  ,  .1875 \r\n"
      "CSM_FeedLVEnthalpy =     2  ,  9  , -3000  , -1500 \r\n"
      "CSM_FeedLVEntropy  =     2  ,  9  ,  13  ,  23 \r\n"
      "[### Feed Compositions (Molar Fraction)]\r\n"
      "[###          Stage     Compn   Liquid        Vapour]\r\n"
      "CSM_FeedCompn =  1  ,  1  ,  .015625  ,  .03125 \r\n"
      "[###          Stage     Compn   Liquid        Vapour]\r\n"
      "CSM_FeedCompn =  2  ,  1  ,  .015625  ,  .03125 \r\n"
      "\r\n\r\n";
  // Product 0 is not material; product 1 gets running number 1 and stage 8.
  const std::string products =
      "[### Product Information]\r\n"
      "CSM_ProdName       =   1  , Prod2\r\n"
      "CSM_ProdTempPress  =   1  ,  8  ,  24  ,  104 \r\n"
      "CSM_ProdLFlowVFlow =  1  ,  8  ,  .5  ,  .25 \r\n"
      "CSM_ProdLVEnthalpy =   1  ,  8  , -4000  , -2000 \r\n"
      "CSM_ProdLVEntropy  =  1  ,  8  ,  14  ,  24 \r\n"
      "[### Product Compositions (Molar Fraction)]\r\n"
      "[###        Product      CompnLiquid     Vapour]\r\n"
      "CSM_ProdCompn =  1  ,  1  ,  .015625  ,  .03125 \r\n"
      "\r\n\r\n";
  EXPECT_NE(file.find(feeds + products), std::string::npos) << file;
  EXPECT_EQ(file.find("Q-Reb"), std::string::npos);
  EXPECT_EQ(static_cast<int>(SplitLines(file).size()), LineEnds(1, 1, 0, 2, 1));
}

// No components: the composition heading of each material stream stays.
TEST(ColumnFile, NoComponents) {
  const std::string file = Sections(MakeColumn(1, 0, 0, 1, 1));
  EXPECT_NE(file.find("[### Component Names]\r\n\r\n\r\n[### Unit Names]"), std::string::npos);
  EXPECT_NE(file.find("[### Feed Compositions (Molar Fraction)]\r\n"
                      "[###          Stage     Compn   Liquid        Vapour]\r\n"
                      "\r\n\r\n[### Product Information]"),
            std::string::npos);
  EXPECT_NE(file.find("[### Product Compositions (Molar Fraction)]\r\n"
                      "[###        Product      CompnLiquid     Vapour]\r\n"
                      "\r\n\r\n[### Miscellaneous Information]"),
            std::string::npos);
}

// A name holding line breaks or other controls cannot forge a key line: each
// becomes a blank, and every line is one key, heading or empty line.
TEST(ColumnFile, ControlCharactersInNamesBecomeBlanks) {
  ColumnRecord column = MakeColumn(1, 2, 1, 1, 1);
  column.Name = "T-100\r\nCSM_NumStages = 99";
  column.ComponentNames.at(0) = "Evil\nCSM_CompName =  7 ,  X";
  column.PumpArounds.at(0).Name = "PA\t1";
  column.Feeds.at(0).Name = "F\r1";
  column.Products.at(0).Name = std::string(
      "P\0"
      "1",
      3);
  CaseSummary summary = MakeSummary();
  summary.RunId =
      "Run\x1B"
      "1";
  const std::string file = Sections(column, summary);
  const std::vector<std::string> lines = SplitLines(file);
  EXPECT_EQ(static_cast<int>(lines.size()), LineEnds(1, 2, 1, 1, 1));
  EXPECT_EQ(std::count(file.begin(), file.end(), '\r'), static_cast<long>(lines.size()));
  EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), static_cast<long>(lines.size()));
  const char* expected[] = {
      "CSM_ColName = T-100  CSM_NumStages = 99",
      "CSM_CompName =  1 ,  Evil CSM_CompName =  7 ,  X",
      "CSM_P/AName =  1  ,   PA 1",
      "CSM_FeedName       =     1  , F 1",
      "CSM_ProdName       =   1  , P 1",
      "Proj_Descript=    1, Run ID : Run 1",
  };
  for (const char* line : expected) {
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  }
}

// An index outside a table of the record fails before the statement that
// needs it writes anything; an energy stream at such a position is no fault.
TEST(ColumnFile, IndexOutsideTableFails) {
  const struct {
    const char* name;
    std::function<void(ColumnRecord&)> change;
    const char* failure;  // "" when the file is written whole
  } cases[] = {
      {"material feed at position 11",
       [](ColumnRecord& c) {
         c.NumFeeds = 12;
         c.Feeds.Redim(12);
         c.Feeds.at(11).Kind = "MATERIAL";
       },
       "FeedStage(11)"},
      {"energy feed at position 11",
       [](ColumnRecord& c) {
         c.NumFeeds = 12;
         c.Feeds.Redim(12);
         c.Feeds.at(0).Kind = "MATERIAL";
         c.Feeds.at(11).Kind = "ENERGY";
       },
       ""},
      {"material product at position 21",
       [](ColumnRecord& c) {
         c.NumProducts = 22;
         c.Products.Redim(22);
         c.Products.at(21).Kind = "MATERIAL";
       },
       "ProductStage(21)"},
      {"12 pump-arounds", [](ColumnRecord& c) { c.NumPumpArounds = 12; }, "PumpArounds(11)"},
      {"102 components", [](ColumnRecord& c) { c.NumComponents = 102; }, "ComponentNames(101)"},
      {"more stages than the table", [](ColumnRecord& c) { c.NumStages = 5; }, "Stages(4)"},
      {"more feeds than the table", [](ColumnRecord& c) { c.NumFeeds = 4; }, "Feeds(3)"},
  };
  for (const auto& c : cases) {
    ColumnRecord column = MakeColumn(2, 2, 1, 1, 1);  // tables: Stages and Feeds 0..3
    c.change(column);
    MemoryPrintTarget target;
    try {
      WriteColumnSections(target, MakeSummary(), column, 1, "Distillation");
      EXPECT_STREQ(c.failure, "") << c.name << ": no failure";
    } catch (const Failure& f) {
      EXPECT_NE(std::string(c.failure), "") << c.name << ": " << f.what();
      EXPECT_NE(std::string(f.what()).find(c.failure), std::string::npos)
          << c.name << ": " << f.what();
      // What was written before stays; the failing statement wrote nothing.
      const std::string& written = target.contents();
      EXPECT_EQ(written.substr(0, 28), " 4.0 [ORVEL TRN Data File]\r\n") << c.name;
      EXPECT_EQ(written.substr(written.size() - 2), "\r\n") << c.name;
    }
  }
}

// A realistic column, reviewed line by line against the file layout.
TEST(ColumnFile, MatchesGoldenFile) {
  const std::string actual = Sections(MakeDepropaniser());
  const std::string path = std::string(testing::TestDataFolder()) + "/depropaniser.trn";
  std::ifstream in(path, std::ios::binary);
  ASSERT_TRUE(in) << "cannot read " << path;
  std::stringstream golden;
  golden << in.rdbuf();
  if (actual != golden.str()) {
    const std::string out = ::testing::TempDir() + "depropaniser.actual.trn";
    std::ofstream(out, std::ios::binary) << actual;
    FAIL() << "differs from " << path << "; written: " << out;
  }
}

// Answers the save dialog with one path and keeps the filters it was asked
// with; the writer must ask nothing else of the user.
class SaveAnswerUi : public Ui {
 public:
  explicit SaveAnswerUi(std::string answer) : answer_(std::move(answer)) {}
  std::vector<std::string> filters;

  std::string SaveDialog(std::string_view filter) override {
    filters.emplace_back(filter);
    return answer_;
  }
  std::string OpenDialog(std::string_view) override {
    Unasked("the open dialog");
    return {};
  }
  void ShowMessage(std::string_view text) override { Unasked(text); }
  void ShowInformation(std::string_view text) override { Unasked(text); }
  void ShowWarning(std::string_view text) override { Unasked(text); }
  void ShowError(std::string_view text) override { Unasked(text); }
  std::optional<std::string> Pick(const std::vector<std::string>&) override {
    Unasked("the selection dialog");
    return std::nullopt;
  }
  void SetWaitCursor(bool) override { Unasked("the cursor"); }

 private:
  static void Unasked(std::string_view what) { ADD_FAILURE() << "the writer showed " << what; }
  std::string answer_;
};

// The save dialog's answer gets ".TRN" only when it holds no full stop
// anywhere, folder names included, and the file of the name so made is the
// one written, in full, and nothing else.
TEST(ColumnFileName, TrnIsAppendedOnlyWithoutAnyFullStop) {
  const ColumnRecord column = MakeDepropaniser();
  const std::string expected = Sections(column);
  const struct {
    const char* answer;   // the save dialog's answer, within a folder of its own
    const char* written;  // the name the file gets
  } cases[] = {
      {"out", "out.TRN"},
      {"Säule-漢", "Säule-漢.TRN"},  // letters beyond the ANSI code page of Windows
      {"out.trn", "out.trn"},        // an extension of its own is kept
      {"out.txt", "out.txt"},
      {"out.", "out."},            // a name ending in a full stop
      {"run.1/out", "run.1/out"},  // a full stop in a folder name
      {"./out", "./out"},
  };
  const std::filesystem::path test_folder = testing::TestFolder();
  int row = 0;
  for (const auto& c : cases) {
    EXPECT_EQ(WithTrnExtension(c.answer), c.written) << c.answer;

    const std::filesystem::path folder = test_folder / std::to_string(++row);
    std::filesystem::create_directories(folder / "run.1");
    const std::string dir = Utf8FromPath(folder);
    SaveAnswerUi ui(dir + "/" + c.answer);
    const ColumnFileSave save = WriteColumnFile(MakeSummary(), column, 1, "Distillation", ui);
    EXPECT_EQ(ui.filters, std::vector<std::string>{"TARNO File (*.trn)|*.trn"}) << c.answer;
    EXPECT_TRUE(save.saved) << c.answer;
    EXPECT_EQ(save.path, dir + "/" + c.written) << c.answer;
    EXPECT_EQ(save.cut_short, "") << c.answer;
    EXPECT_TRUE(testing::ReadFile(PathFromUtf8(save.path)) == expected) << c.answer;
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
      files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1) << c.answer;
  }
}

}  // namespace
}  // namespace fenwold
