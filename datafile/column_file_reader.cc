#include "datafile/column_file_reader.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>

#include "datafile/column_file_layout.h"
#include "datafile/file_text.h"
#include "datafile/print_number_reader.h"

namespace fenwold {

namespace {

// Thrown once a fault that ends the reading has been noted.
struct Stop {};
// Thrown once a fault that ends the current line has been noted.
struct LineFault {};

// What a repeated line stands for, for messages: " for stage 3 of 10
// (CSM_NumStages)". Built into text only when a fault is reported.
struct Place {
  const char* item = nullptr;  // "stage", "component", ...; null: a line of its own
  int number = 0;
  int count = 0;
  const char* counter = nullptr;
  // The stage or stream a component line belongs to: "stage 5, ".
  const char* outer = nullptr;
  int outer_number = 0;
};

std::string Describe(const Place& place) {
  if (place.item == nullptr) return {};
  std::string text = " for ";
  if (place.outer != nullptr)
    text += std::string(place.outer) + " " + std::to_string(place.outer_number) + ", ";
  return text + place.item + " " + std::to_string(place.number) + " of " +
         std::to_string(place.count) + " (" + place.counter + ")";
}

// Bytes of the file quoted in a message: printable ASCII as it is, every
// other byte as \xNN, so that a message is plain text whatever the file holds.
std::string Quote(std::string_view bytes) {
  std::string text = "\"";
  for (const char byte : bytes) {
    const auto b = static_cast<unsigned char>(byte);
    if (b >= 0x20 && b < 0x7F) {
      text += byte;
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", static_cast<unsigned>(b));
      text += escaped;
    }
  }
  return text + "\"";
}

// A short quotation of the line that stands at the fault.
std::string Found(std::string_view text) {
  constexpr std::size_t kShown = 40;
  if (text.empty()) return ", found an empty line";
  return ", found " + Quote(text.substr(0, kShown)) + (text.size() > kShown ? "..." : "");
}

// The item that stands at a fault inside a line: from the first character
// that is not a blank up to the next blank.
std::string FoundItem(std::string_view rest) {
  const std::size_t begin = rest.find_first_not_of(' ');
  if (begin == std::string_view::npos) return ", found the end of the line";
  const std::size_t end = rest.find(' ', begin);
  return ", found " + Quote(rest.substr(begin, end - begin));
}

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

class Reader;

// One line being read, left to right.
class Line {
 public:
  // `at_end`: the file has ended where this line was expected.
  Line(Reader& reader, std::string_view text, int number, bool at_end)
      : reader_(reader), text_(text), number_(number), at_end_(at_end) {}

  // The key that begins the line; any other start stops the reading.
  void Key(std::string_view key, const Place& place = {});
  // A text inside the line.
  void Text(std::string_view text);
  Integer Int();
  // An integer that must be `expected` (a stage, component or running
  // number): "expected <what> <expected><note>".
  void Int(Integer expected, const char* what, const char* note = "");
  // An integer from `low` to `high`: "expected <what> from <low> to <high>".
  Integer Int(int low, int high, const char* what);
  double Real();
  // Blanks up to the start of the next print zone (a whole zone at a zone
  // start), as the next-zone separator writes them.
  void Zone();
  // The rest of the line as a name, read back to UTF-8.
  std::string Name();
  // Nothing more on the line.
  void End();

  bool at_end() const { return at_end_; }
  // Notes a fault at column `at` (0-based) and ends the line.
  [[noreturn]] void Fail(const std::string& expected, std::size_t at);
  [[noreturn]] void Fail(const std::string& expected) { Fail(expected, at_); }

 private:
  Reader& reader_;
  std::string_view text_;
  int number_;
  bool at_end_;
  std::size_t at_ = 0;
};

class Reader {
 public:
  Reader(std::string_view bytes, std::vector<ColumnFileFault>& faults)
      : bytes_(bytes), faults_(faults) {}

  // Reads the next line with `parse`, which begins with Line::Key. A fault
  // inside the line ends the line only.
  template <typename Parse>
  void Read(Parse&& parse) {
    Line line = Next();
    try {
      parse(line);
    } catch (const LineFault&) {
    }
    if (line.at_end()) throw Stop{};
  }

  // A line that must be exactly `text`.
  void Fixed(std::string_view text) {
    Next();
    Expect(Quoted(text), current_ == text);
  }

  // `n` empty lines; `what` says where they belong, for the message.
  void Empty(int n, const std::string& what = "an empty line") {
    for (int k = 0; k < n; ++k) {
      Next();
      Expect(what, current_.empty());
    }
  }

  // After the last line.
  void End() {
    if (pos_ < bytes_.size())
      StopAt(line_ + 1, "expected the end of the file after the last section's empty lines" +
                            Found(bytes_.substr(pos_, bytes_.find_first_of("\r\n", pos_) - pos_)));
  }

  int next_line() const { return line_ + 1; }

  void Fault(int line, std::string message) {
    faults_.push_back({line, std::move(message)});
    if (static_cast<int>(faults_.size()) >= kMaxFaults) {
      faults_.push_back({line, "too many faults: the rest of the file is not read"});
      throw Stop{};
    }
  }
  [[noreturn]] void StopAt(int line, std::string message) {
    faults_.push_back({line, std::move(message)});
    throw Stop{};
  }

 private:
  // Takes the next line. At the end of the file the line is empty and
  // marked as standing at the end.
  Line Next() {
    ++line_;
    if (pos_ >= bytes_.size()) {
      at_end_ = true;
      current_ = {};
      return Line(*this, current_, line_, true);
    }
    const void* lf = std::memchr(bytes_.data() + pos_, '\n', bytes_.size() - pos_);
    if (lf == nullptr) {
      current_ = bytes_.substr(pos_);
      pos_ = bytes_.size();
      StopAt(line_, "expected CR LF at the end of the line: the file is cut short");
    }
    const std::size_t end = static_cast<std::size_t>(static_cast<const char*>(lf) - bytes_.data());
    current_ = bytes_.substr(pos_, end - pos_);
    pos_ = end + 1;
    if (current_.ends_with('\r'))
      current_.remove_suffix(1);
    else
      Fault(line_, "expected CR LF at the end of the line, found LF only");
    return Line(*this, current_, line_, false);
  }

  // Stops unless the line just taken matches: "expected <what>".
  void Expect(const std::string& what, bool matches) {
    if (at_end_) StopAt(line_, "the file ends here; expected " + what);
    if (!matches) StopAt(line_, "expected " + what + Found(current_));
  }

  std::string_view bytes_;
  std::vector<ColumnFileFault>& faults_;
  std::size_t pos_ = 0;
  int line_ = 0;
  std::string_view current_;
  bool at_end_ = false;
};

void Line::Fail(const std::string& expected, std::size_t at) {
  reader_.Fault(number_, "column " + std::to_string(at + 1) + ": expected " + expected +
                             FoundItem(text_.substr(at)));
  throw LineFault{};
}

void Line::Key(std::string_view key, const Place& place) {
  if (at_end_)
    reader_.StopAt(number_, "the file ends here; expected " + Quoted(key) + Describe(place));
  if (!text_.starts_with(key))
    reader_.StopAt(number_, "expected " + Quoted(key) + Describe(place) + Found(text_));
  at_ = key.size();
}

void Line::Text(std::string_view text) {
  if (text_.substr(at_, text.size()) != text) Fail(Quoted(text));
  at_ += text.size();
}

Integer Line::Int() {
  Integer value = 0;
  if (!ReadPrintInteger(text_, at_, value)) Fail("an integer in the print form");
  return value;
}

void Line::Int(Integer expected, const char* what, const char* note) {
  const std::size_t start = at_;
  if (Int() != expected) Fail(std::string(what) + " " + std::to_string(expected) + note, start);
}

Integer Line::Int(int low, int high, const char* what) {
  const std::size_t start = at_;
  const Integer value = Int();
  if (value < low || value > high)
    Fail(std::string(what) + " from " + std::to_string(low) + " to " + std::to_string(high), start);
  return value;
}

double Line::Real() {
  double value = 0;
  if (!ReadPrintReal(text_, at_, value)) Fail("a number in the print form");
  return value;
}

void Line::Zone() {
  const std::size_t blanks = kPrintZoneWidth - at_ % kPrintZoneWidth;
  if (text_.substr(at_, blanks) != std::string_view("              ", blanks))
    Fail(std::to_string(blanks) + " blanks up to the next print zone");
  at_ += blanks;
}

std::string Line::Name() {
  std::string name;
  if (!FromFileText(text_.substr(at_), name)) {
    std::size_t bad = at_;
    while (FromFileText(text_.substr(bad, 1), name)) ++bad;
    char byte[8];
    std::snprintf(byte, sizeof byte, "0x%02X",
                  static_cast<unsigned>(static_cast<unsigned char>(text_[bad])));
    reader_.Fault(number_, "column " + std::to_string(bad + 1) +
                               ": expected a printable Windows-1252 character in the name, "
                               "found byte " +
                               byte);
    throw LineFault{};
  }
  at_ = text_.size();
  return name;
}

void Line::End() {
  if (at_ != text_.size()) Fail("the end of the line");
}

// The writer's counts, each read from its own line of section C.
Integer Count(Reader& r, std::string_view key, int most) {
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
  return "an empty line after the " + std::to_string(count) + " " + items + " of " + counter;
}

// Sections A and B.
void ReadHeaderAndProject(Reader& r, CaseSummary& summary) {
  r.Fixed(" 4.0 [ORVEL TRN Data File]");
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
    summary.RunId = line.Name();
  });
  r.Read([&](Line& line) {
    line.Key("Proj_Descript=    2, Date : ");
    summary.RunDate = line.Name();
  });
  r.Read([&](Line& line) {
    line.Key("Proj_Descript=    3, Number of blocks/streams : ");
    summary.NumBlocks = line.Int();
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
  column.NumStages = Count(r, "CSM_NumStages = ", std::numeric_limits<Integer>::max());
  column.NumFeeds = column.NumMaterialFeeds = Count(r, "CSM_NumFeeds = ", kMaxFeedStages);
  column.NumProducts = column.NumMaterialProducts =
      Count(r, "CSM_NumProducts = ", kMaxProductStages);
  column.NumPumpArounds = Count(r, "CSM_NumPumpArounds = ", kMaxPumpArounds);
  column.Stages.Redim(column.NumStages);
  column.Feeds.Redim(column.NumFeeds);
  column.Products.Redim(column.NumProducts);
  r.Empty(2);
}

// Section D.
void ReadComponentNames(Reader& r, ColumnFileData& data) {
  ColumnRecord& column = data.column;
  r.Fixed("[### Component Names]");
  data.lines.component_names = r.next_line();
  for (Integer c = 0; c < column.NumComponents; ++c) {
    r.Read([&](Line& line) {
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
  int b = 0;
  for (const layout::StageBlock& block : layout::kStageBlocks) {
    r.Fixed(block.heading);
    data.lines.stage_blocks[b++] = r.next_line();
    for (Integer k = 0; k < stages; ++k) {
      r.Read([&](Line& line) {
        StageRecord& s = column.Stages.at(k);
        line.Key(block.key, StagePlace(k, column));
        if (block.after_key == Separator::kNextZone) line.Zone();
        for (int twice = 0; twice < 2; ++twice) {
          line.Int(static_cast<Integer>(k + 1), "stage number");
          line.Text(block.number_separator);
        }
        s.*block.first = line.Real();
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
        line.Key("CSM_StageComposition = ",
                 {"component", c + 1, components, "CSM_NumComponents", "stage", k + 1});
        line.Int(static_cast<Integer>(k + 1), "stage number");
        line.Text(" ,   ");
        line.Int(static_cast<Integer>(c + 1), "component number");
        line.Text(" ,   ");
        s.LiquidComposition.at(c) = line.Real();
        line.Zone();
        line.Text(" ,   ");
        s.VapourComposition.at(c) = line.Real();
        line.End();
      });
    }
  }
  r.Empty(2, stages > 0 && components > 0 ? After(stages * components, "stage compositions",
                                                  "CSM_NumStages times CSM_NumComponents")
                                          : std::string("an empty line"));
}

// The lines of one pump-around after its name: the stream, the key, and the
// two values of each line.
struct PumpAroundLine {
  const char* key;
  bool returned;
  double StreamRecord::*first;
  double StreamRecord::*second;
};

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
  r.Fixed(keys.heading);
  first_line = r.next_line();
  for (Integer i = 0; i < count; ++i) {
    StreamRecord& s = streams.at(i);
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
        if (stage_read) {
          line.Int(stages.at(i), "stage", ", as on the lines above");
        } else {
          stages.at(i) = line.Int();
          stage_read = true;
        }
        line.Text(" , ");
        s.*l.first = line.Real();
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
  r.Empty(2, "an empty line after the compositions of the " + std::to_string(count) + " " + items +
                 "s of " + counter);
}

// Section M and the end of the file.
void ReadMiscellaneous(Reader& r) {
  r.Fixed("[### Miscellaneous Information]");
  r.Fixed("CSM_FlashCondition =  1 ");
  r.Fixed("CSM_PPDataPres =             0 ");
  r.Empty(2);
  r.End();
}

}  // namespace

ColumnFileReading ReadColumnFile(std::string_view bytes) {
  ColumnFileReading reading;
  ColumnFileData& data = reading.data;
  ColumnRecord& column = data.column;
  Reader r(bytes, reading.faults);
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
  return reading;
}

ColumnFileReading ReadColumnFileAt(const std::string& path) {
  std::string bytes;
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "rb");
  bool failed = file == nullptr;
  if (file != nullptr) {
    char buffer[1 << 16];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, file)) > 0) bytes.append(buffer, n);
    failed = std::ferror(file) != 0;
    std::fclose(file);
  }
  if (failed) {
    ColumnFileReading reading;
    reading.faults.push_back({0, std::string("cannot read the file: ") + std::strerror(errno)});
    return reading;
  }
  return ReadColumnFile(bytes);
}

}  // namespace fenwold
