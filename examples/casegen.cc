#include "examples/casegen.h"

namespace fenwold::casegen {

nlohmann::json MakeCase(const CaseSpec&) { return nlohmann::json::object(); }  // replaced by the generator

}  // namespace fenwold::casegen
