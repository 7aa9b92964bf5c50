/*
 * Walks the main flowsheet's operations by index and keeps, in that order, each one whose visible
 * type name equals one of messages::kConvertibleTypes exactly, with its name, that type and its
 * IsValid flag.
 */
#include "convert/list_operations.h"

#include <algorithm>

#include "convert/messages.h"
#include "sim/integer.h"

namespace fenwold {

std::vector<ConvertibleOperation> ListConvertibleOperations(const sim::Object& simulation_case) {
  const sim::Object operations = simulation_case.Get("Flowsheet").Get("Operations");
  const Integer n = ToInteger(operations.Count(), "Count of Operations");
  std::vector<ConvertibleOperation> found;
  for (Integer k = 0; k < n; ++k) {
    const sim::Object operation = operations.Item(k);
    std::string type = operation.Get("VisibleTypeName").Text();
    if (std::find(messages::kConvertibleTypes.begin(), messages::kConvertibleTypes.end(), type) ==
        messages::kConvertibleTypes.end())
      continue;
    // The converged field is filled from IsValid alone; no column convergence state is read here.
    found.push_back(
        {operation.Get("name").Text(), std::move(type), operation.Get("IsValid").Boolean()});
  }
  return found;
}

}  // namespace fenwold
