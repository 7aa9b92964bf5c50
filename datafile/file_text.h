#ifndef FENWOLD_DATAFILE_FILE_TEXT_H_
#define FENWOLD_DATAFILE_FILE_TEXT_H_

// The bytes that a name from the simulator (column, stream, component,
// pump-around and unit type names, the case title) becomes in the column data
// file, which holds single-byte characters.
//
// The name is read as UTF-8 and written in Windows-1252. A character that
// Windows-1252 lacks becomes "?", and so does every ill-formed UTF-8 sequence
// (one "?" per maximal ill-formed subpart, as Unicode recommends). Control
// characters (U+0000 to U+001F, U+007F to U+009F: carriage return and line
// feed among them) become a blank, so a name never ends a line or forges a key
// line of its own. ASCII other than controls passes unchanged.

#include <string>
#include <string_view>

namespace fenwold {

std::string ToFileText(std::string_view utf8);

// The way back, for names read from a column data file: Windows-1252 bytes to
// UTF-8, so that ToFileText(FromFileText(t)) == t for every text ToFileText
// gives. Returns false, with `out` unspecified, when `text` holds a byte that
// ToFileText never writes: a control character or one of the five bytes that
// Windows-1252 leaves unassigned (0x81, 0x8D, 0x8F, 0x90, 0x9D).
bool FromFileText(std::string_view text, std::string& out);

}  // namespace fenwold

#endif  // FENWOLD_DATAFILE_FILE_TEXT_H_
