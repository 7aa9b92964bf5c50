#ifndef FENWOLD_SIM_COM_COM_OBJECT_H_
#define FENWOLD_SIM_COM_COM_OBJECT_H_

// IUnknown for COM objects of our own, written once. The object implements
// the COM interfaces `First, Rest...`: QueryInterface answers each of them by
// its IID (__uuidof), and IUnknown with `First`.
//
// Counted<...>: reference counted, starting at 1 for the creator, and deleted
// at the last Release. Make<T>(...) hands that first reference to a ComPtr
// (mingw-w64's ComPtr::Attach adds a reference of its own, so an Attach of a
// new object would never let it go).
// Uncounted<...>: owned by C++ (a static, or an object that outlives every
// reference it hands out); AddRef and Release count nothing.

#include <windows.h>
#include <wrl/client.h>

#include <utility>

namespace fenwold::sim::com {

template <bool kCounted, typename First, typename... Rest>
class ComObject : public First, public Rest... {
 public:
  virtual ~ComObject() = default;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (out == nullptr) return E_POINTER;
    *out = nullptr;
    if (iid == IID_IUnknown || iid == __uuidof(First)) {
      *out = static_cast<First*>(this);
    } else {
      const bool found =
          ((iid == __uuidof(Rest) && (*out = static_cast<Rest*>(this), true)) || ...);
      if (!found) return E_NOINTERFACE;
    }
    AddRef();
    return S_OK;
  }
  ULONG STDMETHODCALLTYPE AddRef() override {
    if constexpr (kCounted) return static_cast<ULONG>(InterlockedIncrement(&refs_));
    return 2;
  }
  ULONG STDMETHODCALLTYPE Release() override {
    if constexpr (kCounted) {
      const LONG refs = InterlockedDecrement(&refs_);
      if (refs == 0) delete this;
      return static_cast<ULONG>(refs);
    }
    return 1;
  }

 private:
  LONG refs_ = 1;
};

template <typename... Interfaces>
using Counted = ComObject<true, Interfaces...>;

template <typename... Interfaces>
using Uncounted = ComObject<false, Interfaces...>;

template <typename T, typename... Args>
Microsoft::WRL::ComPtr<T> Make(Args&&... args) {
  Microsoft::WRL::ComPtr<T> object;
  *object.GetAddressOf() = new T(std::forward<Args>(args)...);
  return object;
}

}  // namespace fenwold::sim::com

#endif  // FENWOLD_SIM_COM_COM_OBJECT_H_
