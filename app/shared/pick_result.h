#ifndef FENWOLD_APP_SHARED_PICK_RESULT_H_
#define FENWOLD_APP_SHARED_PICK_RESULT_H_

// What the selection dialog's OK hands back, alike in every front end.

#include <string>
#include <string_view>
#include <vector>

namespace fenwold::app {

// The entry of `entries` at `position` when one is selected (0 for the
// first). With none selected (-1, also after the user typed into the text
// field): `typed`, the text field's text, when it is one of the entries as
// listed (whole, exactly and case-sensitively), so that a column typed as
// listed is the one converted; otherwise the empty text, which names no
// operation. Text that is no entry is never handed back: only a listed
// column can be chosen.
std::string PickedName(const std::vector<std::string>& entries, int position,
                       std::string_view typed);

}  // namespace fenwold::app

#endif  // FENWOLD_APP_SHARED_PICK_RESULT_H_
