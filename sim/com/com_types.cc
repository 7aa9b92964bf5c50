/*
 * Converts texts between UTF-8 and UTF-16 with the Windows code-page calls, and implements the
 * BSTR owner and the locked SAFEARRAY view that the rest of the COM layer reads answers through.
 */
#include "sim/com/com_types.h"

#include "sim/com/com_error.h"
#include "sim/failure.h"

namespace fenwold::sim::com {

std::wstring Wide(std::string_view utf8) {
  if (utf8.empty()) return {};
  // The first call passes no buffer and returns the number of wide characters needed; the second
  // fills a string of exactly that size.
  const int n =
      MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(n), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), n);
  return wide;
}

std::string Utf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr,
                                    0, nullptr, nullptr);
  std::string utf8(static_cast<std::size_t>(n), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), utf8.data(), n,
                      nullptr, nullptr);
  return utf8;
}

Bstr::Bstr(std::string_view utf8) {
  const std::wstring wide = Wide(utf8);
  bstr_ = SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size()));
  if (bstr_ == nullptr) throw Failure("out of memory for a text of the simulator");
}

BSTR* Bstr::Receive() {
  // Freeing first keeps a reused Bstr from leaking its earlier text.
  SysFreeString(bstr_);
  bstr_ = nullptr;
  return &bstr_;
}

BSTR Bstr::Release() {
  // The caller now owns the BSTR and must free it.
  BSTR out = bstr_;
  bstr_ = nullptr;
  return out;
}

SafeArrayData::SafeArrayData(SAFEARRAY* array, const std::string& what) : array_(array) {
  if (array == nullptr || SafeArrayGetDim(array) != 1)
    throw Failure(what + ": the simulator's answer is not a one-dimensional array");
  Check(SafeArrayGetVartype(array, &type_), what);
  long lower = 0, upper = -1;
  Check(SafeArrayGetLBound(array, 1, &lower), what);
  Check(SafeArrayGetUBound(array, 1, &upper), what);
  // Bounds 1 to 3, for example, give a size of 3.
  size_ = upper - lower + 1;
  // Stays locked until the destructor unlocks it.
  Check(SafeArrayAccessData(array, &data_), what);
}

}  // namespace fenwold::sim::com
