/*
 * Builds the column records and case summary that the writer tests print, and helpers that check
 * the printed text. MakeColumn fills a column of any size with values derived from stage, feed and
 * product indices. MakeDepropaniser fills a fixed eight-stage column with full-precision values,
 * one energy feed and one energy product, and fractions small enough to print in exponent form.
 * SplitLines and LineOf inspect printed text line by line, and LineEnds predicts how many CR LF
 * line ends a column of a given size prints. ExpectRoundTrip reads printed text back, prints it
 * again and compares the bytes.
 */
#include "tests/datafile/sample_column.h"

#include <gtest/gtest.h>

#include "datafile/column_file.h"
#include "datafile/column_file_reader.h"
#include "tests/support/memory_print_target.h"

namespace fenwold::testing {

namespace {

// Each scalar comes from seed, so streams with different seeds differ in every field; seed 2, for
// instance, gives temperature 22, pressure 102, liquid flow .25 and vapour flow .125. Only the
// first `components` composition entries are set, so with 0, as the pump-around streams use, the
// compositions keep what they held.
void FillStream(StreamRecord& s, double seed, int components) {
  s.Temperature = 20 + seed;
  s.Pressure = 100 + seed;
  s.LiquidFlow = seed / 8;
  s.VapourFlow = seed / 16;
  s.LiquidEnthalpy = -1000 * seed;
  s.VapourEnthalpy = -500 * seed;
  s.LiquidEntropy = 10 + seed;
  s.VapourEntropy = 20 + seed;
  for (int c = 0; c < components; ++c) {
    s.LiquidComposition.at(c) = (c + 1) / 64.0;
    s.VapourComposition.at(c) = (c + 1) / 32.0;
  }
}

}  // namespace

// The feed and material-feed counts get one value, and so do the product and material-product
// counts, because every stream this builder makes is of Kind MATERIAL.
ColumnRecord MakeColumn(int stages, int components, int pump_arounds, int feeds, int products) {
  ColumnRecord column;
  column.Name = "T-100";
  column.NumStages = static_cast<Integer>(stages);
  column.NumComponents = static_cast<Integer>(components);
  column.NumPumpArounds = static_cast<Integer>(pump_arounds);
  column.NumFeeds = column.NumMaterialFeeds = static_cast<Integer>(feeds);
  column.NumProducts = column.NumMaterialProducts = static_cast<Integer>(products);
  // Stages, Feeds and Products are resized from the counts just set, so their sizes agree with
  // NumStages, NumFeeds and NumProducts before they are filled.
  column.Stages.Redim(column.NumStages);
  column.Feeds.Redim(column.NumFeeds);
  column.Products.Redim(column.NumProducts);
  for (int c = 0; c < components; ++c) column.ComponentNames.at(c) = "Comp" + std::to_string(c + 1);
  // Stage values grow with k: stage 2 has temperature 42, pressure 202 and liquid flow 1.5, and
  // only the first stage carries a heat duty, -1500.
  for (int k = 0; k < stages; ++k) {
    StageRecord& s = column.Stages.at(k);
    s.Temperature = 40 + k;
    s.Pressure = 200 + k;
    s.HeatDuty = k == 0 ? -1500 : 0;
    s.LiquidFlow = 1 + k / 4.0;
    s.VapourFlow = 2 + k / 4.0;
    s.LiquidEnthalpy = -2000 - k;
    s.VapourEnthalpy = -1000 - k;
    s.LiquidEntropy = 50 + k;
    s.VapourEntropy = 60 + k;
    s.LiquidDensity = 12.5;
    s.VapourDensity = 0.25;
    s.LiquidMolecularWeight = 44;
    s.VapourMolecularWeight = 30;
    s.SurfaceTension = 5.5;
    for (int c = 0; c < components; ++c) {
      s.LiquidComposition.at(c) = 0.125;
      s.VapourComposition.at(c) = 0.5;
    }
  }
  // Pump-around p draws from stage p and returns to stage p + 1, and its draw and return streams
  // are filled from seeds p + 1 and p + 2.
  for (int p = 0; p < pump_arounds; ++p) {
    PumpAroundRecord& pa = column.PumpArounds.at(p);
    pa.Name = "PA-" + std::to_string(p + 1);
    pa.DrawStage = static_cast<Integer>(p);
    pa.ReturnStage = static_cast<Integer>(p + 1);
    FillStream(pa.DrawStream, p + 1, 0);
    FillStream(pa.ReturnStream, p + 2, 0);
  }
  // Feed i enters at stage i + 2 with seed i + 1.
  for (int i = 0; i < feeds; ++i) {
    StreamRecord& f = column.Feeds.at(i);
    f.Name = "Feed" + std::to_string(i + 1);
    f.Kind = "MATERIAL";
    column.FeedStage.at(i) = static_cast<Integer>(i + 2);
    FillStream(f, i + 1, components);
  }
  // Product i leaves at stage i + 1 with seed i + 3, so the first product's values differ from the
  // first feed's.
  for (int i = 0; i < products; ++i) {
    StreamRecord& q = column.Products.at(i);
    q.Name = "Prod" + std::to_string(i + 1);
    q.Kind = "MATERIAL";
    column.ProductStage.at(i) = static_cast<Integer>(i + 1);
    FillStream(q, i + 3, components);
  }
  return column;
}

ColumnRecord MakeDepropaniser() {
  ColumnRecord column;
  column.Name = "T-100";
  column.NumStages = 8;
  column.NumComponents = 5;
  column.NumPumpArounds = 1;
  // NumFeeds and NumProducts count all three streams, while the material counts leave out the
  // energy feed Q-Reb and the energy product Q-Cond.
  column.NumFeeds = 3;
  column.NumMaterialFeeds = 2;
  column.NumProducts = 3;
  column.NumMaterialProducts = 2;
  column.Stages.Redim(8);
  column.Feeds.Redim(3);
  column.Products.Redim(3);
  const char* names[] = {"Ethane", "Propane", "i-Butane", "n-Butane", "n-Pentane"};
  for (int c = 0; c < 5; ++c) column.ComponentNames.at(c) = names[c];

  // Stage profiles, top (condenser) to bottom (reboiler).
  const double temperature[] = {45.3125687412356, 52.874512369874,  58.1023654789512,
                                63.5478912365478, 69.0012457896321, 75.6698741235987,
                                83.2145698745632, 98.7456321458796};
  // The duty is negative on the top stage, positive on the bottom stage and zero on every stage
  // between.
  const double duty[] = {-1523.45678912345, 0, 0, 0, 0, 0, 0, 1876.54321098765};
  // Ethane's liquid fraction falls from about 3E-02 to about 1E-06 down the column; from the sixth
  // stage on it is below 1E-04 and prints in exponent form, for example 4.52136987412365E-05.
  const double light[] = {0.0312547896321458,     0.0102365478912365,     0.00312456987412365,
                          0.000845623178945612,   0.000201458796321457,   0.0000452136987412365,
                          0.00000812345698741236, 0.000000987456321458796};
  for (int k = 0; k < 8; ++k) {
    StageRecord& s = column.Stages.at(k);
    s.Temperature = temperature[k];
    s.Pressure = 1700 + 5.25 * k;
    s.HeatDuty = duty[k];
    // The top stage has no liquid flow and the bottom stage no vapour flow; on the stages between,
    // both flows change linearly with k.
    s.LiquidFlow = k == 0 ? 0 : 0.0423658741236985 + 0.00312 * k;
    s.VapourFlow = k == 7 ? 0 : 0.0512369874512369 - 0.00125 * k;
    s.LiquidEnthalpy = -118456.321456987 - 1250.5 * k;
    s.VapourEnthalpy = -101236.874512369 - 980.25 * k;
    s.LiquidEntropy = 118.456987412365 + 2.5 * k;
    s.VapourEntropy = 162.301245698745 + 1.75 * k;
    s.LiquidDensity = 11.8745632145698 - 0.125 * k;
    s.VapourDensity = 0.712365498741236 + 0.03125 * k;
    s.LiquidMolecularWeight = 44.0956 + 1.5 * k;
    s.VapourMolecularWeight = 41.2365478912365 + 1.25 * k;
    s.SurfaceTension = 5.21456987412365 - 0.25 * k;
    // Liquid: ethane fades fast, the heavies grow down the column.
    const double l[] = {light[k], 0.9 - 0.1 * k, 0.05 + 0.05 * k, 0.01 + 0.04 * k, 0};
    for (int c = 0; c < 5; ++c) {
      // n-Pentane (c = 4) takes whatever the other four liquid fractions leave, so each stage's
      // liquid composition sums to 1 up to rounding; at k = 7 the others are about 1E-06, .2, .4
      // and .29, which leaves about .11.
      const double rest = c == 4 ? 1 - light[k] - l[1] - l[2] - l[3] : l[c];
      s.LiquidComposition.at(c) = rest;
      // Vapour ethane is three times its liquid fraction; each other vapour fraction is 0.875 of
      // the liquid one, with 0.1 added for propane.
      s.VapourComposition.at(c) = c == 0 ? 3 * light[k] : rest * 0.875 + (c == 1 ? 0.1 : 0);
    }
  }

  PumpAroundRecord& pa = column.PumpArounds.at(0);
  pa.Name = "PA_1";
  pa.DrawStage = 2;
  pa.ReturnStage = 0;
  pa.DrawStream.Temperature = 58.1023654789512;
  pa.DrawStream.Pressure = 1710.5;
  pa.DrawStream.LiquidFlow = 0.0125;
  pa.DrawStream.VapourFlow = 0;
  pa.DrawStream.LiquidEnthalpy = -120957.321456987;
  pa.DrawStream.VapourEnthalpy = -103197.374512369;
  pa.DrawStream.LiquidEntropy = 123.456987412365;
  pa.DrawStream.VapourEntropy = 165.801245698745;
  // The return stream starts as a copy of the draw stream, so the flows, vapour enthalpy and both
  // entropies match; only temperature, pressure and liquid enthalpy differ after the next lines.
  pa.ReturnStream = pa.DrawStream;
  pa.ReturnStream.Temperature = 35;
  pa.ReturnStream.Pressure = 1700;
  pa.ReturnStream.LiquidEnthalpy = -123456.789012345;

  // Feeds: material, energy (reboiler duty), material.
  const double feed_liquid[] = {0.02, 0.45, 0.25, 0.2, 0.08};
  StreamRecord& f1 = column.Feeds.at(0);
  // The literal is split after \xBC because a hex escape takes every hex digit that follows, and d
  // is one; written as one literal, \xBCd would be read as a single escape.
  f1.Name =
      "Zulauf S\xC3\xBC"
      "d";  // "Süd": written as one Windows-1252 byte
  f1.Kind = "MATERIAL";
  f1.Temperature = 25.5;  // with running number 1 and stage 4 it ends at column 42
  f1.Pressure = 1750;
  f1.LiquidFlow = 0.0345678912345678;
  f1.VapourFlow = 0;
  f1.LiquidEnthalpy = -125478.963214587;
  f1.VapourEnthalpy = -108745.123654789;
  f1.LiquidEntropy = 110.258741369852;
  f1.VapourEntropy = 158.741258963214;
  for (int c = 0; c < 5; ++c) {
    f1.LiquidComposition.at(c) = feed_liquid[c];
    f1.VapourComposition.at(c) = 0;
  }
  // Feed stages count from 1 here: Q-Reb enters stage 8, the last of the 8 stages.
  column.FeedStage.at(0) = 4;
  StreamRecord& q_reb = column.Feeds.at(1);
  q_reb.Name = "Q-Reb";
  q_reb.Kind = "ENERGY";
  column.FeedStage.at(1) = 8;
  StreamRecord& f2 = column.Feeds.at(2);
  // Recycle copies every field of the first feed, including Kind and compositions, and then
  // overrides a few; its vapour flow, liquid ethane and vapour ethane print as 4.5E-05, 1.23E-05
  // and 1E-15, and -12.75 puts a minus in the sign position.
  f2 = f1;
  f2.Name = "Recycle";
  f2.Temperature = -12.75;
  f2.LiquidFlow = 0.00123456789012345;
  f2.VapourFlow = 0.000045;
  f2.LiquidComposition.at(0) = 0.0000123;
  f2.VapourComposition.at(0) = 1e-15;
  column.FeedStage.at(2) = 6;

  // Products: distillate, bottoms, condenser duty.
  StreamRecord& dist = column.Products.at(0);
  dist.Name = "Distillate";
  dist.Kind = "MATERIAL";
  dist.Temperature = 45.3125687412356;
  dist.Pressure = 1700;
  dist.LiquidFlow = 0.0123654789123654;
  dist.LiquidEnthalpy = -118456.321456987;
  dist.VapourEnthalpy = -101236.874512369;
  dist.LiquidEntropy = 118.456987412365;
  dist.VapourEntropy = 162.301245698745;
  const double dist_liquid[] = {0.0625, 0.9125, 0.0234, 0.0016, 0};
  for (int c = 0; c < 5; ++c) dist.LiquidComposition.at(c) = dist_liquid[c];
  column.ProductStage.at(0) = 1;
  StreamRecord& bottoms = column.Products.at(1);
  // Bottoms copies the distillate, so it keeps the distillate's enthalpies, entropies and vapour
  // fields; only the name, temperature, pressure, liquid flow and liquid composition change.
  bottoms = dist;
  bottoms.Name = "Bottoms";
  bottoms.Temperature = 98.7456321458796;
  bottoms.Pressure = 1736.75;
  bottoms.LiquidFlow = 0.0222024123222024;
  const double bottoms_liquid[] = {0, 0.0187, 0.4231, 0.3998, 0.1584};
  for (int c = 0; c < 5; ++c) bottoms.LiquidComposition.at(c) = bottoms_liquid[c];
  column.ProductStage.at(1) = 8;
  StreamRecord& q_cond = column.Products.at(2);
  q_cond.Name = "Q-Cond";
  q_cond.Kind = "ENERGY";
  // The condenser duty product shares stage 1 with the distillate.
  column.ProductStage.at(2) = 1;
  return column;
}

CaseSummary MakeSummary() {
  CaseSummary summary;
  summary.RunId = "Depropaniser";
  summary.IsValid = 1;
  summary.NumBlocks = 12;
  summary.NumStreams = 34;
  return summary;
}

std::vector<std::string> SplitLines(const std::string& file) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  // Each pass takes the text from start up to the next CR LF and moves start past those two bytes,
  // so after the loop start is the offset just past the last CR LF, or 0 if there is none.
  for (std::size_t end; (end = file.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(file.substr(start, end - start));
  // Trailing text fails this check: "a\r\nb\r\n" gives {"a", "b"} with start 6 equal to the size,
  // and an empty file gives no lines and passes.
  EXPECT_EQ(start, file.size()) << "text after the last line end";
  return lines;
}

// The 1-based number of the first line of `file` that begins with `prefix`.
int LineOf(const std::string& file, const std::string& prefix) {
  int line = 1;
  // Lines are counted by LF alone, so in CR LF text each CR stays at the end of its line and does
  // not shift the count; in text that ends with LF, the last step lands on the size and ends the
  // loop.
  for (std::size_t at = 0; at < file.size(); at = file.find('\n', at) + 1, ++line) {
    // compare looks at no more than prefix.size() bytes from `at`, so a shorter rest of the file
    // cannot match.
    if (file.compare(at, prefix.size(), prefix) == 0) return line;
  }
  // The failure does not stop the test, and -1 tells the caller that no line matched.
  ADD_FAILURE() << "no line begins with " << prefix;
  return -1;
}

void ExpectRoundTrip(const std::string& file, const std::string& label) {
  const ColumnFileReading reading = ReadColumnFile(file);
  // Each fault is reported as label:line: message before the ok check decides whether to go on.
  for (const ColumnFileFault& fault : reading.faults)
    ADD_FAILURE() << label << ":" << fault.line << ": " << fault.message;
  // Without a usable reading there is nothing to write again, so the byte comparison is skipped.
  if (!reading.ok()) return;
  MemoryPrintTarget again;
  const ColumnFileData& data = reading.data;
  // The writer gets exactly the pieces the reader produced, so any field the reader drops or
  // alters shows up as a byte difference.
  WriteColumnSections(again, data.summary, data.column, data.unit_type_code, data.unit_type_name);
  EXPECT_TRUE(again.contents() == file) << label << ": written again, the file differs";
}

// Each stage adds 8 + c line ends, each pump-around 9, and each feed and each product 6 + c, on
// top of a fixed 90 + c. For MakeDepropaniser (8, 5, 1, 3, 3): 95 + 8 x 13 + 9 + 3 x 11 + 3 x 11 =
// 274.
int LineEnds(int s, int c, int p, int f, int q) {
  return 90 + c + 8 * s + s * c + 9 * p + 6 * f + f * c + 6 * q + q * c;
}

}  // namespace fenwold::testing
