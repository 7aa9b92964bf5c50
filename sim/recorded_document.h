#ifndef FENWOLD_SIM_RECORDED_DOCUMENT_H_
#define FENWOLD_SIM_RECORDED_DOCUMENT_H_

// Writes a recording (recording.h) as a case document ("fenwold-case/1",
// docs/case-format.md) that the built-in simulator answers as the recorded
// simulator did: the same values, the same failures with the same reasons.
//
// The document holds what was asked and nothing more: one value per recorded
// object, written in full at the shortest path from the case and referred to
// with $ref everywhere else; members as answered (a failure as $fail with its
// reason, an empty reference as null); variables in the first unit asked; a
// collection of which only Count was asked as $count; other members of a
// collection that were never asked as empty objects, named only where Names
// or a search by name needs it. Values of objects that were handed out but
// never used are empty objects.
//
// The failure that ended the session, if any (Recording::end), is written
// in place as {"$fail": reason, "$end": "gone" | "no answer"}, and on the
// root as "$end" with the same value: a replay ends there with the same
// cause, or at the first question past it that the document holds no answer
// to, where the failing question has no place to fail (noted in `inexact`).
//
// Some answers have no exact form in a case document (an object asked as
// two kinds of value, a failure whose reason the built-in simulator words
// itself, an answer that changed). Those places are listed in `inexact`,
// each with the JSON Pointer of the value; the document is still written,
// as close as it can be. An empty list means every recorded question is
// answered exactly.

#include <string>
#include <vector>

#include "sim/recording.h"

namespace fenwold::sim {

struct RecordedDocument {
  std::string text;  // the case document, ending with a line feed
  std::vector<std::string> inexact;
};

RecordedDocument WriteRecordedDocument(const Recording& recording);

}  // namespace fenwold::sim

#endif  // FENWOLD_SIM_RECORDED_DOCUMENT_H_
