/*
 * Writes the column data file. WriteColumnFile asks the user for a path, appends ".TRN" when
 * needed and opens a FilePrintTarget. WriteColumnSections then emits sections A to M in file
 * order, each line a list of print items whose separators join, move to the next zone or end the
 * line, and each section closed by Empty. The record's tables are read through at(), which throws
 * Failure past their end. Unless the target itself failed, WriteColumnFile keeps the partial file,
 * and WhyCutShort re-checks the record's limits to explain where the file stops.
 */
#include "datafile/column_file.h"

#include <utility>

#include "datafile/column_file_layout.h"
#include "datafile/file_target.h"
#include "datafile/file_text.h"
#include "sim/failure.h"

namespace fenwold {

namespace {

// The separators by the marks of the layout notation: ";" join, "," next zone,
// END line end.
constexpr Separator kJoin = Separator::kJoin;
constexpr Separator kZone = Separator::kNextZone;
constexpr Separator kEnd = Separator::kLineEnd;

// Short wrappers so that each line's item list stays readable.
PrintItem Text(std::string_view text, Separator s) { return TextItem(text, s); }
PrintItem Int(Integer value, Separator s) { return IntegerItem(value, s); }
PrintItem Real(double value, Separator s) { return RealItem(value, s); }

// EMPTY: a carriage return with join, then a line feed with line end. After a
// finished line it leaves two empty lines; after an open line, one.
void Empty(PrintTarget& out) { PrintLine(out, {Text("\r", kJoin), Text("\n", kEnd)}); }

// Only the exact kind text "MATERIAL" counts. Every other stream is skipped by sections K and L
// and by the limit check in WhyCutShort.
bool IsMaterial(const StreamRecord& stream) { return stream.Kind == "MATERIAL"; }

// Section A: header and counters.
void WriteHeader(PrintTarget& out) {
  PrintLine(out, {Text(" 4.0 [ORVEL TRN Data File]", kEnd)});
  PrintLine(out, {Text("Inf_Program_Name = Fenwold]", kEnd)});
  PrintLine(out, {Text("Inf_Program_Version = 1.8 Beta]", kEnd)});
  Empty(out);
  PrintLine(out, {Text("[COUNTERS]", kEnd)});
  PrintLine(out, {Text("CSM_Present = ", kJoin), Int(1, kEnd)});
  PrintLine(out, {Text("HYD_Present = ", kJoin), Int(1, kEnd)});
  Empty(out);
}

// Section B: project description.
void WriteProjectDescription(PrintTarget& out, const CaseSummary& summary) {
  PrintLine(out, {Text("[DATA]", kEnd)});
  PrintLine(out, {Text("[### Project Description]", kEnd)});
  // Text from the case passes through ToFileText so that a run ID or date cannot break the
  // one-key-per-line form.
  PrintLine(out,
            {Text("Proj_Descript=    1, Run ID : ", kJoin), Text(ToFileText(summary.RunId), kEnd)});
  PrintLine(out,
            {Text("Proj_Descript=    2, Date : ", kJoin), Text(ToFileText(summary.RunDate), kEnd)});
  // Block and stream counts share one line, joined by " ~  ".
  PrintLine(out,
            {Text("Proj_Descript=    3, Number of blocks/streams : ", kJoin),
             Int(summary.NumBlocks, kJoin), Text(" ~  ", kJoin), Int(summary.NumStreams, kEnd)});
  Empty(out);
}

// Section C: simulator data.
void WriteSimulatorData(PrintTarget& out, const ColumnRecord& column, Integer unit_type_code,
                        const std::string& unit_type_name) {
  PrintLine(out, {Text("[### CSM - SIMULATOR DATA]", kEnd)});
  PrintLine(out, {Text("CSM_VersNo = ", kJoin), Text("2.1", kEnd)});
  PrintLine(out, {Text("CSM_Date = 25/Sep/1997", kEnd)});
  PrintLine(out, {Text("CSM_Source = ", kJoin), Text("HYSYS", kEnd)});
  // The column name is converted like every other simulator name.
  PrintLine(out, {Text("CSM_ColName = ", kJoin), Text(ToFileText(column.Name), kEnd)});
  PrintLine(out, {Text("CSM_UnitType     = ", kJoin), Int(unit_type_code, kEnd)});
  PrintLine(out, {Text("CSM_UnitTypeName = ", kJoin), Text(ToFileText(unit_type_name), kEnd)});
  PrintLine(out, {Text("CSM_NumComponents = ", kJoin), Int(column.NumComponents, kEnd)});
  PrintLine(out, {Text("CSM_NumStages = ", kJoin), Int(column.NumStages, kEnd)});
  // The feed and product counts are the material counts, matching sections K and L, which write
  // material streams only, while NumFeeds and NumProducts include energy streams.
  PrintLine(out, {Text("CSM_NumFeeds = ", kJoin), Int(column.NumMaterialFeeds, kEnd)});
  PrintLine(out, {Text("CSM_NumProducts = ", kJoin), Int(column.NumMaterialProducts, kEnd)});
  PrintLine(out, {Text("CSM_NumPumpArounds = ", kJoin), Int(column.NumPumpArounds, kEnd)});
  Empty(out);
}

// Section D: component names.
void WriteComponentNames(PrintTarget& out, const ColumnRecord& column) {
  PrintLine(out, {Text("[### Component Names]", kEnd)});
  // ComponentNames.at(c) throws when NumComponents runs past the table. The names before it stay
  // written, and WhyCutShort checks components first.
  for (Integer c = 0; c < column.NumComponents; ++c) {
    PrintLine(out, {Text("CSM_CompName = ", kJoin), Int(c + 1, kJoin), Text(",  ", kJoin),
                    Text(ToFileText(column.ComponentNames.at(c)), kEnd)});
  }
  Empty(out);
}

// Section E: unit names.
void WriteUnitNames(PrintTarget& out) {
  PrintLine(out, {Text("[### Unit Names]", kEnd)});
  // The units here and the conversion factors of section F describe the same values: a flow in
  // kgmole/s times 1000 gives mol/s.
  PrintLine(out, {Text("CSM_FlowUnit = ", kJoin), Text("kgmole/s", kEnd)});
  PrintLine(out, {Text("CSM_TempUnit = ", kJoin), Text("C", kEnd)});
  PrintLine(out, {Text("CSM_PressureUnit = ", kJoin), Text("kPa", kEnd)});
  PrintLine(out, {Text("CSM_EnthalpyUnit = ", kJoin), Text("kJ/kgmole", kEnd)});
  PrintLine(out, {Text("CSM_EntropyUnit = ", kJoin), Text("kJ/kgmole-C", kEnd)});
  PrintLine(out, {Text("CSM_HeatFlowUnit = ", kJoin), Text("kJ/s", kEnd)});
  PrintLine(out, {Text("CSM_LengthUnit = ", kJoin), Text("m", kEnd)});
  PrintLine(out, {Text("CSM_DensityUnit = ", kJoin), Text("kmol/m3", kEnd)});
  PrintLine(out, {Text("CSM_SurfTenUnit = ", kJoin), Text("dyne/cm", kEnd)});
  Empty(out);
}

// Section F: unit conversions to SI. The last line is left open; the EMPTY
// after it ends it, so one empty line follows this section, not two.
void WriteUnitConversions(PrintTarget& out) {
  PrintLine(out, {Text("[### Unit Conversions To SI]", kEnd)});
  // The factor is followed by a next-zone separator, then its trailing unit text.
  PrintLine(
      out, {Text("CSM_FlowConv    = ", kJoin), Real(1000, kZone), Text(" ;      ; (Mol/s)", kEnd)});
  PrintLine(out, {Text("CSM_TempConv    = ", kJoin), Real(1, kZone), Text(" ;      ; (C)", kEnd)});
  PrintLine(out, {Text("CSM_PressureConv= ", kJoin), Real(1000, kZone),
                  Text(";      ; (n / M2) ; ", kEnd)});
  PrintLine(out,
            {Text("CSM_EnthalpyConv= ", kJoin), Real(1, kZone), Text(" ;      ; (J/Mol)", kEnd)});
  PrintLine(out,
            {Text("CSM_EntropyConv = ", kJoin), Real(1, kZone), Text(" ;      ; (J/Mol-C)", kEnd)});
  PrintLine(out,
            {Text("CSM_HeatFlowConv= ", kJoin), Real(1000, kZone), Text(" ;      ; (J/s)", kEnd)});
  PrintLine(out, {Text("CSM_TempOffset  = ", kJoin), Real(0, kZone),
                  Text(" ;      ; (Temperature Offset)", kEnd)});
  PrintLine(out, {Text("CSM_PressOffset = ", kJoin), Real(0, kZone),
                  Text(" ;      ; (Pressure Offset)", kJoin)});
  Empty(out);
}

// Section G: heat flow per stage.
void WriteHeatDuties(PrintTarget& out, const ColumnRecord& column) {
  PrintLine(out, {Text("[### Heat Flow / Duty Per Stage]", kEnd)});
  PrintLine(out, {Text("[###          Stage  Heat Flow/Duty]", kEnd)});
  // Stages are stored from 0 but numbered from 1 in the file. Stages.at(k) throws when fewer than
  // NumStages stages were read.
  for (Integer k = 0; k < column.NumStages; ++k) {
    PrintLine(out, {Text("CSM_HeatDuty = ", kJoin), Int(k + 1, kJoin), Text(",  ", kJoin),
                    Real(column.Stages.at(k).HeatDuty, kEnd)});
  }
  Empty(out);
}

// Section H: one block per entry of layout::kStageBlocks, in that order, each a heading followed
// by one line per stage. The stage number is written twice, joined by the block's
// number_separator. block.first and block.second select StageRecord members through member
// pointers.
void WriteStageProfiles(PrintTarget& out, const ColumnRecord& column) {
  PrintLine(out, {Text("[### Stage by Stage Information]", kEnd)});
  for (const layout::StageBlock& block : layout::kStageBlocks) {
    PrintLine(out, {Text(block.heading, kEnd)});
    for (Integer k = 0; k < column.NumStages; ++k) {
      const StageRecord& s = column.Stages.at(k);
      const char* sep = block.number_separator;
      // A block without a second member writes one value per line.
      if (block.second == nullptr) {
        PrintLine(out, {Text(block.key, block.after_key), Int(k + 1, kJoin), Text(sep, kJoin),
                        Int(k + 1, kJoin), Text(sep, kJoin), Real(s.*block.first, kEnd)});
        continue;
      }
      // Two-value blocks join their values with " ,   " on the same line.
      PrintLine(out, {Text(block.key, block.after_key), Int(k + 1, kJoin), Text(sep, kJoin),
                      Int(k + 1, kJoin), Text(sep, kJoin), Real(s.*block.first, kJoin),
                      Text(" ,   ", kJoin), Real(s.*block.second, kEnd)});
    }
  }
  Empty(out);
}

// Section I: stage compositions, per stage and within it per component. A
// next-zone separator follows the liquid fraction.
void WriteStageCompositions(PrintTarget& out, const ColumnRecord& column) {
  PrintLine(out, {Text("[### Stage by Stage Composition (Molar Fraction)]", kEnd)});
  PrintLine(out, {Text("[###              Stage    Compn   Liquid    Vapour]", kEnd)});
  // Lines run stage-major: with 2 stages and 3 components the order is (1,1), (1,2), (1,3), (2,1),
  // (2,2), (2,3).
  for (Integer k = 0; k < column.NumStages; ++k) {
    const StageRecord& s = column.Stages.at(k);
    for (Integer c = 0; c < column.NumComponents; ++c) {
      PrintLine(out,
                {Text("CSM_StageComposition = ", kJoin), Int(k + 1, kJoin), Text(" ,   ", kJoin),
                 Int(c + 1, kJoin), Text(" ,   ", kJoin), Real(s.LiquidComposition.at(c), kZone),
                 Text(" ,   ", kJoin), Real(s.VapourComposition.at(c), kEnd)});
    }
  }
  Empty(out);
}

// One line of a pump-around stream: the key, the stage as stored, two values.
void PumpAroundLine(PrintTarget& out, const char* key, Integer stage, double first, double second) {
  PrintLine(out, {Text(key, kJoin), Int(stage, kJoin), Text(" ,   ", kJoin), Real(first, kJoin),
                  Text(" ,   ", kJoin), Real(second, kEnd)});
}

// Section J: pump-arounds, nine lines each. DrawStage and ReturnStage are
// written as stored: 0-based stage positions.
void WritePumpArounds(PrintTarget& out, const ColumnRecord& column) {
  PrintLine(out, {Text("[### P/A Information]", kEnd)});
  // PumpArounds.at(p) throws once NumPumpArounds exceeds the table. The pump-arounds before it
  // keep all nine lines.
  for (Integer p = 0; p < column.NumPumpArounds; ++p) {
    const PumpAroundRecord& pa = column.PumpArounds.at(p);
    const StreamRecord& d = pa.DrawStream;
    const StreamRecord& r = pa.ReturnStream;
    PrintLine(out, {Text("CSM_P/AName = ", kJoin), Int(p + 1, kJoin), Text(" ,   ", kJoin),
                    Text(ToFileText(pa.Name), kEnd)});
    // The four draw lines take DrawStage and the draw stream's values; the four return lines below
    // take ReturnStage and the return stream's values, two values per line.
    PumpAroundLine(out, "CSM_P/ADrawTempPress = ", pa.DrawStage, d.Temperature, d.Pressure);
    PumpAroundLine(out, "CSM_P/ADrawLflowVflow = ", pa.DrawStage, d.LiquidFlow, d.VapourFlow);
    PumpAroundLine(out, "CSM_P/ADrawLVEnthalpy = ", pa.DrawStage, d.LiquidEnthalpy,
                   d.VapourEnthalpy);
    PumpAroundLine(out, "CSM_P/ADrawLVEntropy = ", pa.DrawStage, d.LiquidEntropy, d.VapourEntropy);
    PumpAroundLine(out, "CSM_P/AReturnTempPress = ", pa.ReturnStage, r.Temperature, r.Pressure);
    PumpAroundLine(out, "CSM_P/AReturnLflowVflow = ", pa.ReturnStage, r.LiquidFlow, r.VapourFlow);
    PumpAroundLine(out, "CSM_P/AReturnLVEnthalpy = ", pa.ReturnStage, r.LiquidEnthalpy,
                   r.VapourEnthalpy);
    PumpAroundLine(out, "CSM_P/AReturnLVEntropy = ", pa.ReturnStage, r.LiquidEntropy,
                   r.VapourEntropy);
  }
  Empty(out);
}

// Sections K and L: the material streams among entries 0..count-1. Energy
// streams write nothing and take no running number; m starts again at 1 for
// the composition loop, so a stream carries the same number in its lines and
// in its compositions. The stage of stream i is stages(i), i counting energy
// streams too.
template <int N>
void WriteMaterialStreams(PrintTarget& out, const layout::StreamSection& keys,
                          const DynamicTable<StreamRecord>& streams, Integer count,
                          const FixedTable<Integer, N>& stages, Integer num_components) {
  PrintLine(out, {Text(keys.heading, kEnd)});
  // m numbers material streams only, while i indexes both the stream table and the stage table.
  // With entries MATERIAL, ENERGY, MATERIAL, the third entry is written as stream 2 at stage
  // stages.at(2).
  Integer m = 0;
  for (Integer i = 0; i < count; ++i) {
    const StreamRecord& s = streams.at(i);
    if (!IsMaterial(s)) continue;
    ++m;
    PrintLine(out, {Text(keys.name, kJoin), Int(m, kJoin), Text(" , ", kJoin),
                    Text(ToFileText(s.Name), kEnd)});
    // stages.at(i) is read only for material streams, so energy streams beyond the fixed stage
    // table never cause a throw.
    PrintLine(out, {Text(keys.temp_press, kJoin), Int(m, kJoin), Text(" , ", kJoin),
                    Int(stages.at(i), kJoin), Text(" , ", kJoin),
                    Real(s.Temperature, keys.after_temperature), Text(" , ", kJoin),
                    Real(s.Pressure, kEnd)});
    PrintLine(out, {Text(keys.flows, kJoin), Int(m, kJoin), Text(" , ", kJoin),
                    Int(stages.at(i), kJoin), Text(" , ", kJoin), Real(s.LiquidFlow, kJoin),
                    Text(" , ", kJoin), Real(s.VapourFlow, kEnd)});
    PrintLine(out, {Text(keys.enthalpy, kJoin), Int(m, kJoin), Text(" , ", kJoin),
                    Int(stages.at(i), kJoin), Text(" , ", kJoin), Real(s.LiquidEnthalpy, kJoin),
                    Text(" , ", kJoin), Real(s.VapourEnthalpy, kEnd)});
    PrintLine(out, {Text(keys.entropy, kJoin), Int(m, kJoin), Text(" , ", kJoin),
                    Int(stages.at(i), kJoin), Text(" , ", kJoin), Real(s.LiquidEntropy, kJoin),
                    Text(" , ", kJoin), Real(s.VapourEntropy, kEnd)});
  }
  // The compositions heading appears once; each material stream then gets its own composition
  // heading and one line per component.
  PrintLine(out, {Text(keys.compositions, kEnd)});
  // The counter restarts so that each stream's composition carries the number it had in the lines
  // above.
  m = 0;
  for (Integer i = 0; i < count; ++i) {
    const StreamRecord& s = streams.at(i);
    if (!IsMaterial(s)) continue;
    ++m;
    PrintLine(out, {Text(keys.composition_heading, kEnd)});
    for (Integer c = 0; c < num_components; ++c) {
      PrintLine(out, {Text(keys.composition, kJoin), Int(m, kJoin), Text(" , ", kJoin),
                      Int(c + 1, kJoin), Text(" , ", kJoin), Real(s.LiquidComposition.at(c), kJoin),
                      Text(" , ", kJoin), Real(s.VapourComposition.at(c), kEnd)});
    }
  }
  Empty(out);
}

// Section M: miscellaneous; the file ends after its EMPTY.
void WriteMiscellaneous(PrintTarget& out) {
  PrintLine(out, {Text("[### Miscellaneous Information]", kEnd)});
  PrintLine(out, {Text("CSM_FlashCondition = ", kJoin), Int(1, kEnd)});
  // The key is followed by a next-zone separator rather than a join before its value.
  PrintLine(out, {Text("CSM_PPDataPres = ", kZone), Int(0, kEnd)});
  Empty(out);
}

// Why the sections stop early, in the order the file meets the limits.
std::string WhyCutShort(const ColumnRecord& column, const std::string& reason) {
  // Counts and limits of differing integer types are formatted through long.
  const auto n = [](long value) { return std::to_string(value); };
  // The checks follow the sections that read the tables: components in D, stages in G,
  // pump-arounds in J, then feeds in K and products in L.
  if (column.NumComponents > kMaxComponents)
    return "the column has " + n(column.NumComponents) + " components, and the file holds " +
           n(kMaxComponents) + " at most.";
  // Fewer stored stages than NumStages means the stage table fell short of the count.
  if (column.Stages.size() < column.NumStages)
    return "the stages of the column could not be read, so the file stops before them.";
  if (column.NumPumpArounds > kMaxPumpArounds)
    return "the column has " + n(column.NumPumpArounds) + " pump-arounds, and the file holds " +
           n(kMaxPumpArounds) + " at most.";
  // Feeds and products are checked alike, each with its table, its count including energy streams,
  // its stage limit and its word for the message.
  const struct {
    const DynamicTable<StreamRecord>& streams;
    Integer count;
    int limit;
    const char* what;
  } lists[] = {{column.Feeds, column.NumFeeds, kMaxFeedStages, "feed"},
               {column.Products, column.NumProducts, kMaxProductStages, "product"}};
  for (const auto& list : lists) {
    // The size check comes first, since the scan below reads entries up to the count.
    if (list.streams.size() < list.count)
      return std::string("the ") + list.what +
             "s of the column could not be read, so the file stops before them.";
    // Past the limit only a material stream needs a stage entry. For example, with a limit of 10
    // and 12 feeds whose entry 10 is energy and entry 11 material, the message names the feed at
    // position 12.
    for (Integer i = list.limit; i < list.count; ++i)
      if (IsMaterial(list.streams.at(i)))
        return std::string("the ") + list.what + " at position " + n(i + 1) +
               " of the column is a material stream, and the file holds the stages of the first " +
               n(list.limit) + " " + list.what + "s only.";
  }
  return reason;  // no limit of the file: the record's own words
}

}  // namespace

void WriteColumnSections(PrintTarget& target, const CaseSummary& summary,
                         const ColumnRecord& column, Integer unit_type_code,
                         const std::string& unit_type_name) {
  // The order is the file order, and one target takes every section, so a Failure stops the
  // remaining sections and leaves the earlier ones written.
  WriteHeader(target);                                                 // A
  WriteProjectDescription(target, summary);                            // B
  WriteSimulatorData(target, column, unit_type_code, unit_type_name);  // C
  WriteComponentNames(target, column);                                 // D
  WriteUnitNames(target);                                              // E
  WriteUnitConversions(target);                                        // F
  WriteHeatDuties(target, column);                                     // G
  WriteStageProfiles(target, column);                                  // H
  WriteStageCompositions(target, column);                              // I
  WritePumpArounds(target, column);                                    // J
  // The count is NumFeeds, energy streams included, with FeedStage indexed by the same position.
  WriteMaterialStreams(target, layout::kFeedSection, column.Feeds, column.NumFeeds,
                       column.FeedStage,
                       column.NumComponents);  // K
  WriteMaterialStreams(target, layout::kProductSection, column.Products, column.NumProducts,
                       column.ProductStage, column.NumComponents);  // L
  WriteMiscellaneous(target);                                       // M
}

std::string WithTrnExtension(std::string path) {
  // Any full stop counts, even in a folder name: "out" becomes "out.TRN", while "runs.v2/out"
  // stays unchanged.
  if (path.find('.') == std::string::npos) path += ".TRN";
  return path;
}

ColumnFileSave WriteColumnFile(const CaseSummary& summary, const ColumnRecord& column,
                               Integer unit_type_code, const std::string& unit_type_name, Ui& ui,
                               const std::string& case_path) {
  std::string chosen = ui.SaveDialog(kColumnFileFilter);
  // An empty answer means the user cancelled; saved stays false and nothing is opened.
  if (chosen.empty()) return {};
  // The name is checked as chosen, before ".TRN" is added.
  RefuseSpecialFile(chosen);
  ColumnFileSave save{true, WithTrnExtension(std::move(chosen)), {}};
  FilePrintTarget target(save.path, case_path);  // throws "cannot write <path>: ..." itself
  try {
    WriteColumnSections(target, summary, column, unit_type_code, unit_type_name);
  } catch (const Failure& failure) {
    // A failure of the target itself is rethrown, so the earlier file of that name stays intact
    // and the partial output is not kept.
    if (target.SystemFailed()) throw;
    // The caught text is passed only as a fallback, used when none of the file's own limits
    // explains the stop.
    save.cut_short = WhyCutShort(column, failure.what());  // a table of the record ran out
  }
  // Close runs after both a complete and a cut-short write, so the partial file is kept in the
  // cut-short case.
  target.Close();
  return save;
}

}  // namespace fenwold
