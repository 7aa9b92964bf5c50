#ifndef FENWOLD_RECORD_CASE_SUMMARY_H_
#define FENWOLD_RECORD_CASE_SUMMARY_H_

#include <string>

#include "sim/integer.h"

namespace fenwold {

// The facts about the whole case that the column data file prints in its
// project description. Local to one conversion; starts empty and 0.
struct CaseSummary {
  std::string FirstText;   // carried but not filled
  std::string RunId;       // the case's title
  std::string RunDate;     // never filled: always empty
  std::string FourthText;  // carried but not filled
  Integer IsValid = 0;     // 0: not valid
  Integer NumBlocks = 0;   // operations of the main flowsheet
  Integer NumStreams = 0;  // streams of the main flowsheet
};

}  // namespace fenwold

#endif  // FENWOLD_RECORD_CASE_SUMMARY_H_
