// The CSV of the stage profiles: read back by an RFC 4180 parser of the test's
// own, every value exactly, whatever the names hold and the locale says.
#include "datafile/profile_csv.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "tests/datafile/sample_column.h"

namespace fenwold {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Splits `text` into rows of fields as RFC 4180 reads them, rows ending in LF.
// A fault in the quoting fails the test.
Rows ParseCsv(const std::string& text) {
  Rows rows(1, std::vector<std::string>(1));
  bool quoted = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    std::string& field = rows.back().back();
    if (quoted) {
      if (c != '"') {
        field += c;
      } else if (i + 1 < text.size() && text[i + 1] == '"') {
        field += '"';
        ++i;
      } else {
        quoted = false;
        const char next = i + 1 < text.size() ? text[i + 1] : '\n';
        EXPECT_TRUE(next == ',' || next == '\n') << "text after a closing quote at " << i;
      }
    } else if (c == '"') {
      EXPECT_TRUE(field.empty()) << "a quote inside an unquoted field at " << i;
      quoted = true;
    } else if (c == ',') {
      rows.back().emplace_back();
    } else if (c == '\n') {
      rows.emplace_back(1);
    } else {
      field += c;
    }
  }
  EXPECT_FALSE(quoted) << "a quoted field is not closed";
  // The text ends with a row end: the row it opens is empty.
  EXPECT_EQ(rows.back(), std::vector<std::string>(1));
  rows.pop_back();
  return rows;
}

// The value a field reads back as: NaN for an empty field, which stands for
// any value that is not finite.
double Read(const std::string& field) {
  if (field.empty()) return std::numeric_limits<double>::quiet_NaN();
  char* end = nullptr;
  const double value = std::strtod(field.c_str(), &end);
  EXPECT_EQ(end, field.c_str() + field.size()) << "not a number: " << field;
  return value;
}

// Exactly the same double, down to the sign of zero; every value that is not
// finite is written as an empty field and so reads back as NaN.
void ExpectSame(double read, double written, const std::string& where) {
  if (!std::isfinite(written)) {
    EXPECT_TRUE(std::isnan(read)) << where;
    return;
  }
  EXPECT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(written))
      << where << ": " << read << " for " << written;
}

// Three stages, two components; the second's name needs quoting and is not
// ASCII; values at full precision, at the ends of the range, and not finite.
ColumnRecord MakeColumn() {
  ColumnRecord column = testing::MakeColumn(3, 2, 0, 0, 0);
  column.ComponentNames.at(0) = "Propane";
  column.ComponentNames.at(1) = "i-Butane, \"C4\" \u00E4\u6F22";
  const double inf = std::numeric_limits<double>::infinity();
  StageRecord* s = &column.Stages.at(0);
  s->Temperature = 0.1 + 0.2;  // 0.30000000000000004: seventeen digits
  s->Pressure = 1e-300;
  s->LiquidFlow = std::numeric_limits<double>::denorm_min();
  s->VapourFlow = 123456789012345678.0;
  s = &column.Stages.at(1);
  s->Temperature = std::numeric_limits<double>::quiet_NaN();
  s->Pressure = -0.0;
  s->LiquidComposition.at(1) = inf;
  s->VapourComposition.at(0) = -inf;
  s = &column.Stages.at(2);
  s->Temperature = -273.15;
  s->LiquidComposition.at(0) = 1.0 / 3;
  s->VapourComposition.at(1) = std::numeric_limits<double>::max();
  return column;
}

TEST(ProfileCsvTest, EveryValueReadsBackExactly) {
  const ColumnRecord column = MakeColumn();
  const std::string csv = ProfilesCsv(column);
  EXPECT_EQ(csv.find('\r'), std::string::npos);
  const Rows rows = ParseCsv(csv);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Stage", "Temperature (\u00B0C)", "Pressure (kPa)",
                                               "Liquid flow (kgmole/s)", "Vapour flow (kgmole/s)",
                                               "x Propane", "x i-Butane, \"C4\" \u00E4\u6F22",
                                               "y Propane", "y i-Butane, \"C4\" \u00E4\u6F22"}));
  for (int k = 0; k < 3; ++k) {
    const std::vector<std::string>& row = rows[static_cast<std::size_t>(k) + 1];
    ASSERT_EQ(row.size(), 9u) << "stage " << k + 1;
    EXPECT_EQ(row[0], std::to_string(k + 1));
    const StageRecord& s = column.Stages.at(k);
    const double written[] = {s.Temperature,
                              s.Pressure,
                              s.LiquidFlow,
                              s.VapourFlow,
                              s.LiquidComposition.at(0),
                              s.LiquidComposition.at(1),
                              s.VapourComposition.at(0),
                              s.VapourComposition.at(1)};
    for (std::size_t f = 0; f < 8; ++f)
      ExpectSame(Read(row[f + 1]), written[f],
                 "stage " + std::to_string(k + 1) + ", " + rows[0][f + 1]);
  }
  // Not finite: an empty field, not a word a spreadsheet takes for text.
  EXPECT_EQ(rows[2][1], "");
  EXPECT_EQ(rows[2][6], "");
  EXPECT_EQ(rows[2][7], "");
}

// A stream whose locale writes numbers with a decimal comma and groups of
// thousands: the CSV does not follow it.
TEST(ProfileCsvTest, TheLocaleChangesNothing) {
  struct DecimalComma : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
  };
  const ColumnRecord column = MakeColumn();
  std::ostringstream out;
  out.imbue(std::locale(std::locale::classic(), new DecimalComma));
  WriteProfilesCsv(column, out);
  EXPECT_EQ(out.str(), ProfilesCsv(column));
  EXPECT_NE(out.str().find("\n3,-273.15,"), std::string::npos) << out.str();
}

TEST(ProfileCsvTest, FieldsQuotedWhereNeeded) {
  const struct {
    const char* text;
    const char* field;
  } cases[] = {
      {"Propane", "Propane"},
      {"", ""},
      {" n-C5 ", " n-C5 "},  // blanks belong to the field
      {"H2O, vapour", "\"H2O, vapour\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"\"", "\"\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\rhere", "\"cr\rhere\""},
      {"\u00C4thanol", "\u00C4thanol"},
  };
  for (const auto& c : cases) EXPECT_EQ(CsvField(c.text), c.field) << c.text;
}

// The form for Excel: the UTF-8 mark first and CR LF at the end of each row,
// the rows otherwise those of the plain form; a line break inside a quoted
// name is the name's and stays as it is.
TEST(ProfileCsvTest, TheFormForExcel) {
  ColumnRecord column = testing::MakeColumn(1, 1, 0, 0, 0);
  column.ComponentNames.at(0) = "two\nlines";
  column.Stages.at(0) = StageRecord{};
  std::ostringstream out;
  WriteProfilesCsv(column, out, CsvForm::kExcel);
  EXPECT_EQ(out.str(), ProfilesCsv(column, CsvForm::kExcel));
  EXPECT_EQ(out.str(),
            "\xEF\xBB\xBFStage,Temperature (\u00B0C),Pressure (kPa),Liquid flow (kgmole/s),"
            "Vapour flow (kgmole/s),\"x two\nlines\",\"y two\nlines\"\r\n"
            "1,0,0,0,0,0,0\r\n");
  EXPECT_EQ(ProfilesCsv(column),
            "Stage,Temperature (\u00B0C),Pressure (kPa),Liquid flow (kgmole/s),"
            "Vapour flow (kgmole/s),\"x two\nlines\",\"y two\nlines\"\n"
            "1,0,0,0,0,0,0\n");
}

TEST(ProfileCsvTest, AColumnWithoutStagesIsItsHeader) {
  const ColumnRecord column = testing::MakeColumn(0, 1, 0, 0, 0);
  EXPECT_EQ(ProfilesCsv(column),
            "Stage,Temperature (\u00B0C),Pressure (kPa),Liquid flow (kgmole/s),"
            "Vapour flow (kgmole/s),x Comp1,y Comp1\n");
}

}  // namespace
}  // namespace fenwold
