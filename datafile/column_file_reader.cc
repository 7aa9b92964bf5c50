/*
 * Reads a column data file's bytes back into ColumnFileData, section by section in the file's
 * order A to M. Fixed texts are checked exactly and values are parsed into the column record. The
 * counts of section C size the stage, feed and product tables and bound every later loop, so a
 * count that cannot be read stops the reading. Faults gather in the returned ColumnFileReading's
 * faults. A Stop leaves whatever was read before it in the data, and Reader::Finish then completes
 * the messages of repeated faults. The number of the first line of each repeated block is kept in
 * data.lines.
 */
#include "datafile/column_file_reader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <optional>

#include "datafile/column_file_layout.h"
#include "datafile/column_file_lines.h"
#include "sim/failure.h"
#include "sim/regular_file.h"

namespace fenwold {

namespace {

using column_file_lines::Line;
using column_file_lines::Place;
using column_file_lines::Reader;
using column_file_lines::Stop;

// The file's first line, which every column data file has.
constexpr std::string_view kFirstLine = " 4.0 [ORVEL TRN Data File]";

// The writer's counts, each read from its own line of section C.
Integer Count(Reader& r, std::string_view key, int most) {
  // `read` is set only after the whole line has parsed. A fault inside the line leaves it false,
  // and the end of the file already throws Stop from Read.
  Integer value = 0;
  bool read = false;
  r.Read([&](Line& line) {
    line.Key(key);
    value = line.Int(0, most, "a count");
    line.End();
    read = true;
  });
  if (!read) throw Stop{};  // every later line depends on the count
  return value;
}

// The expectation of the empty lines that end a repeated block.
std::string After(int count, const char* items, const char* counter) {
  // Example: After(10, "stages", "CSM_NumStages") gives "an empty line after the 10 stages of
  // CSM_NumStages".
  return "an empty line after the " + std::to_string(count) + " " + items + " of " + counter;
}

// Sections A and B.
void ReadHeaderAndProject(Reader& r, CaseSummary& summary) {
  // Each Fixed line must match byte for byte, and any mismatch stops the reading.
  r.Fixed(kFirstLine);
  r.Fixed("Inf_Program_Name = Fenwold]");
  r.Fixed("Inf_Program_Version = 1.8 Beta]");
  r.Empty(2);
  r.Fixed("[COUNTERS]");
  r.Fixed("CSM_Present =  1 ");
  r.Fixed("HYD_Present =  1 ");
  r.Empty(2);

  r.Fixed("[DATA]");
  r.Fixed("[### Project Description]");
  r.Read([&](Line& line) {
    line.Key("Proj_Descript=    1, Run ID : ");
    // The name runs to the end of the line, so no End follows.
    summary.RunId = line.Name();
  });
  r.Read([&](Line& line) {
    line.Key("Proj_Descript=    2, Date : ");
    summary.RunDate = line.Name();
  });
  r.Read([&](Line& line) {
    line.Key("Proj_Descript=    3, Number of blocks/streams : ");
    summary.NumBlocks = line.Int();
    // The block and stream counts share one line, with " ~  " between them.
    line.Text(" ~  ");
    summary.NumStreams = line.Int();
    line.End();
  });
  r.Empty(2);
}

// Section C: the names and the counts, which size the record's tables.
void ReadSimulatorData(Reader& r, ColumnFileData& data) {
  ColumnRecord& column = data.column;
  r.Fixed("[### CSM - SIMULATOR DATA]");
  r.Fixed("CSM_VersNo = 2.1");
  r.Fixed("CSM_Date = 25/Sep/1997");
  r.Fixed("CSM_Source = HYSYS");
  r.Read([&](Line& line) {
    line.Key("CSM_ColName = ");
    column.Name = line.Name();
  });
  r.Read([&](Line& line) {
    line.Key("CSM_UnitType     = ");
    data.unit_type_code = line.Int(1, 2, "a unit type");
    line.End();
  });
  r.Read([&](Line& line) {
    line.Key("CSM_UnitTypeName = ");
    data.unit_type_name = line.Name();
  });
  column.NumComponents = Count(r, "CSM_NumComponents = ", kMaxComponents);
  // The stage count is bounded only by the range of Integer. The other counts are held to the
  // record's fixed limits.
  column.NumStages = Count(r, "CSM_NumStages = ", std::numeric_limits<Integer>::max());
  column.NumFeeds = column.NumMaterialFeeds = Count(r, "CSM_NumFeeds = ", kMaxFeedStages);
  column.NumProducts = column.NumMaterialProducts =
      Count(r, "CSM_NumProducts = ", kMaxProductStages);
  column.NumPumpArounds = Count(r, "CSM_NumPumpArounds = ", kMaxPumpArounds);
  // The tables are sized only after all counts have been read. Every later .at(k) on stages, feeds
  // and products relies on these sizes.
  column.Stages.Redim(column.NumStages);
  column.Feeds.Redim(column.NumFeeds);
  column.Products.Redim(column.NumProducts);
  r.Empty(2);
}

// Section D.
void ReadComponentNames(Reader& r, ColumnFileData& data) {
  ColumnRecord& column = data.column;
  r.Fixed("[### Component Names]");
  // The next line number is taken before the loop, so it is the first component line, even when
  // there are none.
  data.lines.component_names = r.next_line();
  for (Integer c = 0; c < column.NumComponents; ++c) {
    r.Read([&](Line& line) {
      // Example: the third of 8 components gets " for component 3 of 8 (CSM_NumComponents)" in its
      // messages.
      line.Key("CSM_CompName = ", {"component", c + 1, column.NumComponents, "CSM_NumComponents"});
      line.Int(static_cast<Integer>(c + 1), "component number");
      line.Text(",  ");
      column.ComponentNames.at(c) = line.Name();
    });
  }
  r.Empty(2, After(column.NumComponents, "components", "CSM_NumComponents"));
}

// Sections E and F: fixed texts.
void ReadUnits(Reader& r) {
  r.Fixed("[### Unit Names]");
  for (const char* line :
       {"CSM_FlowUnit = kgmole/s", "CSM_TempUnit = C", "CSM_PressureUnit = kPa",
        "CSM_EnthalpyUnit = kJ/kgmole", "CSM_EntropyUnit = kJ/kgmole-C", "CSM_HeatFlowUnit = kJ/s",
        "CSM_LengthUnit = m", "CSM_DensityUnit = kmol/m3", "CSM_SurfTenUnit = dyne/cm"})
    r.Fixed(line);
  r.Empty(2);
  r.Fixed("[### Unit Conversions To SI]");
  // Comparison is exact, trailing blanks and the pressure line's closing "; " included.
  for (const char* line : {"CSM_FlowConv    =  1000      ;      ; (Mol/s)",
                           "CSM_TempConv    =  1         ;      ; (C)",
                           "CSM_PressureConv=  1000     ;      ; (n / M2) ; ",
                           "CSM_EnthalpyConv=  1         ;      ; (J/Mol)",
                           "CSM_EntropyConv =  1         ;      ; (J/Mol-C)",
                           "CSM_HeatFlowConv=  1000      ;      ; (J/s)",
                           "CSM_TempOffset  =  0         ;      ; (Temperature Offset)",
                           "CSM_PressOffset =  0         ;      ; (Pressure Offset)"})
    r.Fixed(line);
  r.Empty(1);  // the last line was left open; its EMPTY leaves one empty line
}

Place StagePlace(Integer k, const ColumnRecord& column) {
  // k counts from 0, while the file and the messages count stages from 1.
  return {"stage", k + 1, column.NumStages, "CSM_NumStages"};
}

// Sections G, H and I.
void ReadStages(Reader& r, ColumnFileData& data) {
  ColumnRecord& column = data.column;
  const Integer stages = column.NumStages;
  const std::string after_stages = After(stages, "stages", "CSM_NumStages");

  r.Fixed("[### Heat Flow / Duty Per Stage]");
  r.Fixed("[###          Stage  Heat Flow/Duty]");
  data.lines.heat_duties = r.next_line();
  for (Integer k = 0; k < stages; ++k) {
    r.Read([&](Line& line) {
      line.Key("CSM_HeatDuty = ", StagePlace(k, column));
      line.Int(static_cast<Integer>(k + 1), "stage number");
      line.Text(",  ");
      column.Stages.at(k).HeatDuty = line.Real();
      line.End();
    });
  }
  r.Empty(2, after_stages);

  r.Fixed("[### Stage by Stage Information]");
  // b numbers the seven blocks in table order, as indexes into data.lines.stage_blocks.
  int b = 0;
  for (const layout::StageBlock& block : layout::kStageBlocks) {
    r.Fixed(block.heading);
    data.lines.stage_blocks[b++] = r.next_line();
    for (Integer k = 0; k < stages; ++k) {
      r.Read([&](Line& line) {
        StageRecord& s = column.Stages.at(k);
        line.Key(block.key, StagePlace(k, column));
        // Only the blocks whose key is followed by a next-zone separator have blanks up to the
        // next print zone before the first stage number.
        if (block.after_key == Separator::kNextZone) line.Zone();
        // Each line holds the stage number twice, each time followed by the block's own separator,
        // before the first value.
        for (int twice = 0; twice < 2; ++twice) {
          line.Int(static_cast<Integer>(k + 1), "stage number");
          line.Text(block.number_separator);
        }
        s.*block.first = line.Real();
        // The surface tension block has no second member, so its line ends after one value.
        if (block.second != nullptr) {
          line.Text(" ,   ");
          s.*block.second = line.Real();
        }
        line.End();
      });
    }
  }
  r.Empty(2, after_stages);

  r.Fixed("[### Stage by Stage Composition (Molar Fraction)]");
  r.Fixed("[###              Stage    Compn   Liquid    Vapour]");
  data.lines.stage_compositions = r.next_line();
  const Integer components = column.NumComponents;
  for (Integer k = 0; k < stages; ++k) {
    StageRecord& s = column.Stages.at(k);
    for (Integer c = 0; c < components; ++c) {
      r.Read([&](Line& line) {
        // The stage is passed as the outer item, so a fault reads " for stage 5, component 2 of 8
        // (CSM_NumComponents)".
        line.Key("CSM_StageComposition = ",
                 {"component", c + 1, components, "CSM_NumComponents", "stage", k + 1});
        line.Int(static_cast<Integer>(k + 1), "stage number");
        line.Text(" ,   ");
        line.Int(static_cast<Integer>(c + 1), "component number");
        line.Text(" ,   ");
        s.LiquidComposition.at(c) = line.Real();
        // The liquid value is followed by blanks up to the next print zone and then " ,   ".
        line.Zone();
        line.Text(" ,   ");
        s.VapourComposition.at(c) = line.Real();
        line.End();
      });
    }
  }
  // With no stages or no components there are no composition lines, so no count is named in what
  // is expected.
  r.Empty(2, stages > 0 && components > 0 ? After(stages * components, "stage compositions",
                                                  "CSM_NumStages times CSM_NumComponents")
                                          : std::string("an empty line"));
}

// The lines of one pump-around after its name: the stream, the key, and the
// two values of each line.
struct PumpAroundLine {
  const char* key;
  // True selects the return stage and stream, false the draw ones.
  bool returned;
  double StreamRecord::*first;
  double StreamRecord::*second;
};

// The table is in file order: four draw lines, then four return lines.
constexpr PumpAroundLine kPumpAroundLines[] = {
    {"CSM_P/ADrawTempPress = ", false, &StreamRecord::Temperature, &StreamRecord::Pressure},
    {"CSM_P/ADrawLflowVflow = ", false, &StreamRecord::LiquidFlow, &StreamRecord::VapourFlow},
    {"CSM_P/ADrawLVEnthalpy = ", false, &StreamRecord::LiquidEnthalpy,
     &StreamRecord::VapourEnthalpy},
    {"CSM_P/ADrawLVEntropy = ", false, &StreamRecord::LiquidEntropy, &StreamRecord::VapourEntropy},
    {"CSM_P/AReturnTempPress = ", true, &StreamRecord::Temperature, &StreamRecord::Pressure},
    {"CSM_P/AReturnLflowVflow = ", true, &StreamRecord::LiquidFlow, &StreamRecord::VapourFlow},
    {"CSM_P/AReturnLVEnthalpy = ", true, &StreamRecord::LiquidEnthalpy,
     &StreamRecord::VapourEnthalpy},
    {"CSM_P/AReturnLVEntropy = ", true, &StreamRecord::LiquidEntropy, &StreamRecord::VapourEntropy},
};

// Section J. The first draw (return) line gives the stage; the other three
// must repeat it.
void ReadPumpArounds(Reader& r, ColumnFileData& data) {
  ColumnRecord& column = data.column;
  r.Fixed("[### P/A Information]");
  data.lines.pump_arounds = r.next_line();
  for (Integer p = 0; p < column.NumPumpArounds; ++p) {
    PumpAroundRecord& pa = column.PumpArounds.at(p);
    const Place place = {"pump-around", p + 1, column.NumPumpArounds, "CSM_NumPumpArounds"};
    r.Read([&](Line& line) {
      line.Key("CSM_P/AName = ", place);
      line.Int(static_cast<Integer>(p + 1), "pump-around number");
      line.Text(" ,   ");
      pa.Name = line.Name();
    });
    // The first line of each kind sets the stage, and later lines must repeat it. If that first
    // line faults before the stage is read, the flag stays false and the next line of that kind
    // takes the stage.
    bool draw_read = false, return_read = false;
    for (const PumpAroundLine& l : kPumpAroundLines) {
      r.Read([&](Line& line) {
        line.Key(l.key, place);
        Integer& stage = l.returned ? pa.ReturnStage : pa.DrawStage;
        bool& read = l.returned ? return_read : draw_read;
        if (read) {
          line.Int(stage, l.returned ? "return stage" : "draw stage", ", as on the lines above");
        } else {
          stage = line.Int();
          read = true;
        }
        StreamRecord& s = l.returned ? pa.ReturnStream : pa.DrawStream;
        line.Text(" ,   ");
        s.*l.first = line.Real();
        line.Text(" ,   ");
        s.*l.second = line.Real();
        line.End();
      });
    }
  }
  r.Empty(2, After(column.NumPumpArounds, "pump-arounds", "CSM_NumPumpArounds"));
}

// The stream lines of sections K and L after the name: key, the two values.
struct StreamLine {
  // A member pointer into StreamSection, so that one table serves the feed and the product keys.
  const char* layout::StreamSection::*key;
  double StreamRecord::*first;
  double StreamRecord::*second;
};

constexpr StreamLine kStreamLines[] = {
    {&layout::StreamSection::temp_press, &StreamRecord::Temperature, &StreamRecord::Pressure},
    {&layout::StreamSection::flows, &StreamRecord::LiquidFlow, &StreamRecord::VapourFlow},
    {&layout::StreamSection::enthalpy, &StreamRecord::LiquidEnthalpy,
     &StreamRecord::VapourEnthalpy},
    {&layout::StreamSection::entropy, &StreamRecord::LiquidEntropy, &StreamRecord::VapourEntropy},
};

// Sections K and L: every stream in the file is a material stream, numbered
// 1, 2, ... in its lines and again in its compositions.
template <int N>
void ReadMaterialStreams(Reader& r, const layout::StreamSection& keys, const char* items,
                         const char* counter, DynamicTable<StreamRecord>& streams, Integer count,
                         FixedTable<Integer, N>& stages, Integer components, int& first_line,
                         int& first_composition_line) {
  // N is only the size of the stage table. first_line and first_composition_line receive the
  // numbers of the first stream line and the first composition line.
  r.Fixed(keys.heading);
  first_line = r.next_line();
  for (Integer i = 0; i < count; ++i) {
    StreamRecord& s = streams.at(i);
    // The kind is set before the name line is read, so it holds even when the reading stops there.
    s.Kind = "MATERIAL";
    const Place place = {items, i + 1, count, counter};
    const auto number = static_cast<Integer>(i + 1);
    r.Read([&](Line& line) {
      line.Key(keys.name, place);
      line.Int(number, "running number");
      line.Text(" , ");
      s.Name = line.Name();
    });
    bool stage_read = false;
    for (const StreamLine& l : kStreamLines) {
      r.Read([&](Line& line) {
        line.Key(keys.*l.key, place);
        line.Int(number, "running number");
        line.Text(" , ");
        // The stage is taken from the first of the four value lines that reads it, and is then
        // compared on the others.
        if (stage_read) {
          line.Int(stages.at(i), "stage", ", as on the lines above");
        } else {
          stages.at(i) = line.Int();
          stage_read = true;
        }
        line.Text(" , ");
        s.*l.first = line.Real();
        // Only the temperature line of a section whose separator after the temperature is the
        // next-zone one has blanks before the comma. Of the two sections, that is the feed
        // section.
        if (l.first == &StreamRecord::Temperature && keys.after_temperature == Separator::kNextZone)
          line.Zone();
        line.Text(" , ");
        s.*l.second = line.Real();
        line.End();
      });
    }
  }
  r.Fixed(keys.compositions);
  first_composition_line = r.next_line();
  for (Integer i = 0; i < count; ++i) {
    StreamRecord& s = streams.at(i);
    const auto number = static_cast<Integer>(i + 1);
    // Each stream's composition lines follow their own heading line.
    r.Fixed(keys.composition_heading);
    for (Integer c = 0; c < components; ++c) {
      r.Read([&](Line& line) {
        line.Key(keys.composition,
                 {"component", c + 1, components, "CSM_NumComponents", items, i + 1});
        line.Int(number, "running number");
        line.Text(" , ");
        line.Int(static_cast<Integer>(c + 1), "component number");
        line.Text(" , ");
        s.LiquidComposition.at(c) = line.Real();
        line.Text(" , ");
        s.VapourComposition.at(c) = line.Real();
        line.End();
      });
    }
  }
  // The items get an "s": for 3 feeds the message reads "...of the 3 feeds of CSM_NumFeeds".
  r.Empty(2, "an empty line after the compositions of the " + std::to_string(count) + " " + items +
                 "s of " + counter);
}

// What the file is when it holds no text to read line by line, or nothing:
// it is empty, or it does not begin as a column data file and its first bytes
// hold a control character that no text has.
std::optional<std::string> NotText(std::string_view bytes) {
  if (bytes.empty()) return "the file is empty";
  // A file that begins with the first line is read line by line whatever bytes follow it. Only
  // other files are tested for binary data.
  if (!bytes.starts_with(kFirstLine) && HoldsBinaryData(bytes))
    return "the file holds binary data, not the text of a column data file";
  return std::nullopt;
}

// A system's reason ("Permission denied") inside a sentence.
std::string LowerFirst(std::string reason) {
  // Only an ASCII capital is lowered: "Permission denied" becomes "permission denied".
  if (!reason.empty() && reason[0] >= 'A' && reason[0] <= 'Z')
    reason[0] = static_cast<char>(reason[0] - 'A' + 'a');
  return reason;
}

// Section M and the end of the file.
void ReadMiscellaneous(Reader& r) {
  r.Fixed("[### Miscellaneous Information]");
  r.Fixed("CSM_FlashCondition =  1 ");
  r.Fixed("CSM_PPDataPres =             0 ");
  r.Empty(2);
  // Nothing may follow the last two empty lines.
  r.End();
}

}  // namespace

ColumnFileReading ReadColumnFile(std::string_view bytes) {
  ColumnFileReading reading;
  if (const std::optional<std::string> not_text = NotText(bytes)) {
    reading.faults.push_back({0, *not_text});
    return reading;
  }
  ColumnFileData& data = reading.data;
  ColumnRecord& column = data.column;
  Reader r(bytes, reading.faults);
  // A Stop thrown by any section ends the try. The sections read before it keep their values.
  try {
    ReadHeaderAndProject(r, data.summary);
    ReadSimulatorData(r, data);
    ReadComponentNames(r, data);
    ReadUnits(r);
    ReadStages(r, data);
    ReadPumpArounds(r, data);
    ReadMaterialStreams(r, layout::kFeedSection, "feed", "CSM_NumFeeds", column.Feeds,
                        column.NumFeeds, column.FeedStage, column.NumComponents, data.lines.feeds,
                        data.lines.feed_compositions);
    ReadMaterialStreams(r, layout::kProductSection, "product", "CSM_NumProducts", column.Products,
                        column.NumProducts, column.ProductStage, column.NumComponents,
                        data.lines.products, data.lines.product_compositions);
    ReadMiscellaneous(r);
  } catch (const Stop&) {
  }
  // Finish runs after the catch, so repeated faults are summed up even when the reading stopped
  // early.
  r.Finish();
  return reading;
}

ColumnFileReading ReadColumnFileAt(const std::string& path) {
  std::string bytes;
  try {
    bytes = ReadRegularFile(path, {kMaxColumnFileBytes, "column data file"});
  } catch (const Failure& failure) {
    ColumnFileReading reading;
    // A file that is gone is said to be gone, whatever the system calls it;
    // a FIFO under Wine, which cannot be looked at by name, is told for what
    // it is.
    reading.faults.push_back(
        {0, failure.what() != kNotRegularFile && NothingAt(path)
                ? std::string("the file is not there (it may have been deleted or moved)")
                : "the file cannot be read: " + LowerFirst(failure.what())});
    return reading;
  }
  // The Reader's views point into `bytes`, which lives until ReadColumnFile returns.
  return ReadColumnFile(bytes);
}

}  // namespace fenwold
