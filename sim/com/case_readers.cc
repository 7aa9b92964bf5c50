#include "sim/com/case_readers.h"

#include <windows.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <cwctype>

namespace fenwold::sim::com {

namespace {

// The semaphore's name: a path may be longer than a name may be, and holds
// backslashes, which a name may not; so the path is hashed (FNV-1a, the
// same in every build), without letter case.
std::wstring NameOf(const std::wstring& path) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const wchar_t c : path) {
    hash ^= static_cast<std::uint64_t>(std::towlower(c));
    hash *= 1099511628211ull;
  }
  wchar_t hex[17];
  std::swprintf(hex, 17, L"%016llx", static_cast<unsigned long long>(hash));
  return L"Local\\Fenwold.CaseReaders." + std::wstring(hex);
}

}  // namespace

CaseReaders::CaseReaders(const std::wstring& path)
    : semaphore_(CreateSemaphoreW(nullptr, 0, LONG_MAX, NameOf(path).c_str())) {}

CaseReaders::~CaseReaders() {
  Leave();
  if (semaphore_ != nullptr) CloseHandle(semaphore_);
}

void CaseReaders::Join() {
  if (semaphore_ == nullptr || joined_) return;
  joined_ = ReleaseSemaphore(semaphore_, 1, nullptr) != 0;
}

void CaseReaders::Leave() {
  if (!joined_) return;
  WaitForSingleObject(semaphore_, 0);
  joined_ = false;
}

bool CaseReaders::OthersReading() const {
  if (semaphore_ == nullptr) return false;
  // Taking one of the count tells whether there is one; it is given back.
  const bool counted = WaitForSingleObject(semaphore_, 0) == WAIT_OBJECT_0;
  if (counted) ReleaseSemaphore(semaphore_, 1, nullptr);
  return counted;
}

}  // namespace fenwold::sim::com
