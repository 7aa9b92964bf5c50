#ifndef FENWOLD_CONVERT_LIST_OPERATIONS_H_
#define FENWOLD_CONVERT_LIST_OPERATIONS_H_

#include <string>
#include <vector>

#include "sim/object.h"

namespace fenwold {

// One operation of a case that the conversion command could convert.
struct ConvertibleOperation {
  std::string name;
  std::string visible_type;
  bool converged = false;
};

// The operations of the case's main flowsheet whose visible type name is one
// of the convertible types (compared exactly), in collection order. Reads only;
// throws Failure with the simulator's reason when any read fails.
std::vector<ConvertibleOperation> ListConvertibleOperations(const sim::Object& simulation_case);

}  // namespace fenwold

#endif  // FENWOLD_CONVERT_LIST_OPERATIONS_H_
