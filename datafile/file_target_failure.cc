#include <cstring>

#include "datafile/file_target.h"
#include "sim/failure.h"

// The failures of FilePrintTarget, the same on every platform.
namespace fenwold {

void FilePrintTarget::Fail(int error) {
  system_failed_ = true;
  std::string reason = std::strerror(error);
  if (in_place_)
    reason +=
        "; the folder allows no new file, so the file was being written in place and is "
        "now incomplete";
  throw Failure("cannot write " + path_ + ": " + reason);
}

void FilePrintTarget::Refuse(const std::string& reason) {
  throw Failure("cannot write " + path_ + ": " + reason);
}

}  // namespace fenwold
