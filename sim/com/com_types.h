#ifndef FENWOLD_SIM_COM_COM_TYPES_H_
#define FENWOLD_SIM_COM_COM_TYPES_H_

// Small owners for the values COM hands over, so that nothing is freed by
// hand: a BSTR, a VARIANT, and the data of a locked SAFEARRAY. Interface
// pointers are held in Microsoft::WRL::ComPtr. Texts cross into the rest of
// the program as UTF-8.

#include <windows.h>

#include <string>
#include <string_view>

namespace fenwold::sim::com {

std::wstring Wide(std::string_view utf8);
std::string Utf8(std::wstring_view wide);

// An owned BSTR.
class Bstr {
 public:
  Bstr() = default;
  explicit Bstr(std::string_view utf8);
  ~Bstr() { SysFreeString(bstr_); }
  Bstr(const Bstr&) = delete;
  Bstr& operator=(const Bstr&) = delete;

  BSTR get() const { return bstr_; }
  // For an out parameter: frees what is held first.
  BSTR* Receive();
  // Gives up ownership.
  BSTR Release();

 private:
  BSTR bstr_ = nullptr;
};

// An owned VARIANT, cleared on destruction.
class Variant {
 public:
  Variant() { VariantInit(&v_); }
  ~Variant() { VariantClear(&v_); }
  Variant(const Variant&) = delete;
  Variant& operator=(const Variant&) = delete;

  VARIANT* get() { return &v_; }
  const VARIANT& operator*() const { return v_; }
  const VARIANT* operator->() const { return &v_; }

 private:
  VARIANT v_;
};

// The elements of a one-dimensional SAFEARRAY, locked while this lives.
class SafeArrayData {
 public:
  // Throws Failure (`what` and the HRESULT) when the array is not
  // one-dimensional or cannot be locked.
  SafeArrayData(SAFEARRAY* array, const std::string& what);
  ~SafeArrayData() { SafeArrayUnaccessData(array_); }
  SafeArrayData(const SafeArrayData&) = delete;
  SafeArrayData& operator=(const SafeArrayData&) = delete;

  VARTYPE type() const { return type_; }
  long size() const { return size_; }
  const void* data() const { return data_; }

 private:
  SAFEARRAY* array_;
  VARTYPE type_ = VT_EMPTY;
  long size_ = 0;
  void* data_ = nullptr;
};

}  // namespace fenwold::sim::com

#endif  // FENWOLD_SIM_COM_COM_TYPES_H_
