/*
 * Tests that CheckColumn finds each kind of warning in a column read back from its written file,
 * and that ColumnSummary describes a column. Each case starts from Clean(), applies one change,
 * writes the column into memory with WriteColumnSections, reads that text with ReadColumnFile, and
 * compares the whole warning list with the expected one. A warning names the line of the written
 * file that holds the faulty value. The expected line numbers are looked up once, in the clean
 * file, and reused for every case.
 */
#include "datafile/column_check.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "datafile/column_file.h"
#include "tests/datafile/sample_column.h"
#include "tests/support/memory_print_target.h"

namespace fenwold {
namespace {

using testing::LineOf;

// A column that raises no warning: 5 stages of 4 components, rising
// temperature and pressure, every composition a quarter each.
ColumnRecord Clean() {
  // The arguments are stages, components, pump-arounds, feeds and products, in that order, as the
  // summary test below shows. The mole fractions it makes are overwritten here, and 4 × 0.25 sums
  // to exactly 1, so no composition warning can arise.
  ColumnRecord column = testing::MakeColumn(5, 4, 1, 1, 1);
  const auto quarters = [](Composition& x) {
    for (int c = 0; c < 4; ++c) x.at(c) = 0.25;
  };
  for (int k = 0; k < 5; ++k) {
    quarters(column.Stages.at(k).LiquidComposition);
    quarters(column.Stages.at(k).VapourComposition);
  }
  // The feed's and product's phases are set as well as the stages', because the check also sums
  // stream compositions (see the feed and product cases below).
  for (StreamRecord* s : {&column.Feeds.at(0), &column.Products.at(0)}) {
    quarters(s->LiquidComposition);
    quarters(s->VapourComposition);
  }
  return column;
}

std::string Written(const ColumnRecord& column) {
  MemoryPrintTarget target;
  WriteColumnSections(target, testing::MakeSummary(), column, 1, "Distillation");
  return target.contents();
}

TEST(ColumnCheck, Warnings) {
  const std::string file = Written(Clean());  // the lines stay where they are in every case
  // Gives the number of the clean file's line that begins with prefix; that is the line a warning
  // is expected to name.
  const auto line = [&](const std::string& prefix) { return LineOf(file, prefix); };
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const struct {
    const char* label;
    std::function<void(ColumnRecord&)> change;
    std::vector<ColumnWarning> warnings;
  } cases[] = {
      {"a clean column", [](ColumnRecord&) {}, {}},
      {"a stage at 0 among non-zero neighbours",
       [](ColumnRecord& c) { c.Stages.at(2).Temperature = 0; },
       {{line("CSM_StgByStgTempPress =  3 "),
         "stage 3: the temperature is 0 while its neighbours' are not"}}},
      {"two stages at 0 side by side: a neighbour is 0 too",
       [](ColumnRecord& c) { c.Stages.at(2).Temperature = c.Stages.at(3).Temperature = 0; },
       {}},
      {"the first stage's pressure at 0: one neighbour, and no turn in the profile",
       [](ColumnRecord& c) { c.Stages.at(0).Pressure = 0; },
       {{line("CSM_StgByStgTempPress =  1 "),
         "stage 1: the pressure is 0 while its neighbours' are not"}}},
      {"both flows at 0",
       [](ColumnRecord& c) { c.Stages.at(1).LiquidFlow = c.Stages.at(1).VapourFlow = 0; },
       {{line("CSM_StgByStgLFlowVFlow =  2 "),
         "stage 2: the liquid and vapour flows are 0 while its neighbours' are not"}}},
      {"one flow at 0 is no warning", [](ColumnRecord& c) { c.Stages.at(1).VapourFlow = 0; }, {}},
      {"a negative flow",
       [](ColumnRecord& c) { c.Stages.at(1).LiquidFlow = -0.5; },
       {{line("CSM_StgByStgLFlowVFlow =  2 "), "stage 2: negative liquid flow -0.5"}}},
      {"a negative product flow",
       [](ColumnRecord& c) { c.Products.at(0).VapourFlow = -2; },
       {{line("CSM_ProdLFlowVFlow"), "product 1: negative vapour flow -2"}}},
      {"a composition off by more than 1e-6",
       [](ColumnRecord& c) { c.Stages.at(2).LiquidComposition.at(3) = 0.25 + 2e-6; },
       {{line("CSM_StageComposition =  3  ,    1 "),
         "stage 3: the liquid mole fractions sum to 1.000002, not 1"}}},
      {"a composition off by less than 1e-6",
       [](ColumnRecord& c) { c.Stages.at(2).LiquidComposition.at(3) = 0.25 + 5e-7; },
       {}},
      {"an absent phase: zeros and no flow",
       [](ColumnRecord& c) {
         // A phase with no flow and all-zero fractions counts as absent and draws no warning. The
         // next case shows that zeros with a flow do.
         c.Products.at(0).VapourFlow = 0;
         for (int j = 0; j < 4; ++j) c.Products.at(0).VapourComposition.at(j) = 0;
       },
       {}},
      {"zeros with a flow",
       [](ColumnRecord& c) {
         for (int j = 0; j < 4; ++j) c.Feeds.at(0).VapourComposition.at(j) = 0;
       },
       {{line("CSM_FeedCompn"), "feed 1: the vapour mole fractions sum to 0, not 1"}}},
      {"a pressure profile that turns back",
       [](ColumnRecord& c) { c.Stages.at(3).Pressure = 150; },
       {{line("CSM_StgByStgTempPress =  4 "),
         "the pressure profile is not monotonic: stage 4 (150 kPa) turns back from stage 3 "
         "(202 kPa)"}}},
      {"a pressure profile falling all the way is monotonic",
       [](ColumnRecord& c) {
         // The pressure falls from 300 to 296 stage by stage. A profile that only falls is as
         // monotonic as one that only rises.
         for (int k = 0; k < 5; ++k) c.Stages.at(k).Pressure = 300 - k;
       },
       {}},
      {"values that are not finite",
       [nan](ColumnRecord& c) {
         // A NaN is reported as a value that is not a finite number, both on a stage and in a
         // pump-around's return stream.
         c.Stages.at(1).LiquidEntropy = nan;
         c.PumpArounds.at(0).ReturnStream.VapourEnthalpy = nan;
       },
       {{line("CSM_StgByStgLVEntropy =      2 "), "stage 2: a value is not a finite number"},
        {line("CSM_P/AReturnLVEnthalpy"), "pump-around 1 return: a value is not a finite number"}}},
  };
  // Each case starts from a fresh Clean() column, so one case's change never carries into the
  // next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ColumnRecord column = Clean();
    c.change(column);
    // The check runs on what was read back, not on the record in memory, so every value has passed
    // through the print form. For example, the -0.5 flow appears in the message as "-0.5".
    const ColumnFileReading reading = ReadColumnFile(Written(column));
    ASSERT_TRUE(reading.ok());
    // The lists are compared whole and in order, so an extra warning fails a case as surely as a
    // missing one.
    EXPECT_EQ(CheckColumn(reading.data), c.warnings);
  }
}

TEST(ColumnCheck, Summary) {
  const struct {
    ColumnRecord column;
    const char* summary;
  } cases[] = {
      {Clean(), "column T-100, 5 stages, 4 components, 1 feed, 1 product, 1 pump-around"},
      {testing::MakeColumn(1, 1, 0, 2, 3),
       "column T-100, 1 stage, 1 component, 2 feeds, 3 products, 0 pump-arounds"},
  };
  for (const auto& c : cases) {
    const ColumnFileReading reading = ReadColumnFile(Written(c.column));
    ASSERT_TRUE(reading.ok());
    // The counts come out in the singular only for 1: "1 stage" and "1 feed", but "0
    // pump-arounds".
    EXPECT_EQ(ColumnSummary(reading.data), c.summary);
  }
}

}  // namespace
}  // namespace fenwold
