#ifndef FENWOLD_TESTS_COMSERVER_SERVER_DOCUMENT_H_
#define FENWOLD_TESTS_COMSERVER_SERVER_DOCUMENT_H_

// The case document as the stand-in automation server serves it: every member
// renamed to the member path that the member table gives for it, so that the
// server answers under the real simulator's member names and the table is
// exercised by every conversion through it.
//
// A member whose path has several members becomes nested objects ("CaseTitle"
// with path Title.Value becomes {"Title": {"Value": ...}}); every $ref is
// rewritten to follow. Two members that land on the same path (the flowsheet's
// FlowsheetStreamList and Streams) must hold the same value, one of them
// possibly as a $ref to the other; the value itself is kept.

#include <string>
#include <string_view>

#include "sim/member_map.h"

namespace fenwold::testing {

// The document `text` (named `source` in failures) with its members renamed by
// `map`. Throws Failure when the text is not JSON, when a typed operation has
// no entry in the table, or when two different values land on one path.
std::string ServerDocument(std::string_view text, const std::string& source,
                           const sim::MemberMap& map);

}  // namespace fenwold::testing

#endif  // FENWOLD_TESTS_COMSERVER_SERVER_DOCUMENT_H_
