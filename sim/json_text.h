#ifndef FENWOLD_SIM_JSON_TEXT_H_
#define FENWOLD_SIM_JSON_TEXT_H_

// JSON text written piece by piece, for documents too large to build as a
// tree first. Texts are escaped as JSON requires; numbers are written in
// their shortest form that reads back as the same double, bit for bit.

#include <string>
#include <string_view>

namespace fenwold::sim {

struct JsonText {
  std::string text;
  // Set when a text given to String was not valid UTF-8: each faulty byte
  // was written as U+FFFD.
  bool replaced = false;

  void Raw(std::string_view json) { text += json; }
  // A line break followed by `depth` blanks.
  void Newline(int depth);
  // `value` quoted and escaped.
  void String(std::string_view value);
  // A finite `value`; -0 is written as -0.0, so it reads back negative.
  void Number(double value);
};

}  // namespace fenwold::sim

#endif  // FENWOLD_SIM_JSON_TEXT_H_
