#ifndef FENWOLD_DATAFILE_PROFILE_CSV_H_
#define FENWOLD_DATAFILE_PROFILE_CSV_H_

// The stage profiles of a column as CSV (RFC 4180), for spreadsheets and
// scripts: one header row, then one row per stage from the top.
//
//   Stage,Temperature (°C),Pressure (kPa),Liquid flow (kgmole/s),
//   Vapour flow (kgmole/s),x <component>...,y <component>...
//
// (one row): the column's stage profiles (stage_profiles.h), x the liquid and
// y the vapour mole fraction of each component, in the column's component
// order. The text is UTF-8 without a byte order mark:
// component names may hold any letter, so the file is UTF-8 in any case, and
// the degree sign is then written as engineers write it; a mark would become
// part of the first column's name for scripts that read by name.
//
// Fields holding a comma, a double quote, a CR or an LF are quoted, with each
// quote doubled; others are written as they are. Numbers are the shortest form
// that reads back to the same double (std::to_chars), always with a full stop
// as decimal point whatever the locale; values that are not finite numbers
// are empty fields. Rows end with LF alone: every CSV reader takes it, a
// program that writes to a Windows console or file in text mode makes it CR
// LF there, and line tools (cut, awk) see no stray CR in the last field.
//
// The form for Excel (CsvForm::kExcel) has the same rows, but the text begins
// with the UTF-8 byte order mark and every row ends with CR LF: Excel reads a
// CSV without a mark in the ANSI code page of Windows, which garbles the
// degree sign and every letter beyond ASCII. A line break inside a quoted
// field stays as the name holds it.

#include <ostream>
#include <string>
#include <string_view>

#include "record/column_record.h"

namespace fenwold {

// The two forms of the CSV: the plain one, and the one for Excel.
enum class CsvForm { kPlain, kExcel };

// Writes the CSV of `column`'s stages, in `form`, to `out`. Only the bytes are
// written: whether they reached their reader is the caller's to check on
// `out`, and that they reach it unchanged (a stream in binary mode for the
// form for Excel on Windows, whose text mode would double its CRs).
void WriteProfilesCsv(const ColumnRecord& column, std::ostream& out,
                      CsvForm form = CsvForm::kPlain);

// The CSV of `column`, in `form`, as one string.
std::string ProfilesCsv(const ColumnRecord& column, CsvForm form = CsvForm::kPlain);

// `text` as one CSV field: quoted where RFC 4180 requires it.
std::string CsvField(std::string_view text);

}  // namespace fenwold

#endif  // FENWOLD_DATAFILE_PROFILE_CSV_H_
