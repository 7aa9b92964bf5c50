// The member names an object's type information lists, in process: from type
// information of a dispatch interface (as the stand-in server and a dual
// interface's type library give it), and from one the system makes of an
// interface's description (a class made of one interface).

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "sim/com/com_object.h"
#include "sim/com/type_members.h"
#include "sim/failure.h"
#include "tests/comserver/guid_type_info_win32.h"

namespace fenwold::sim::com {
namespace {

using ::testing::ElementsAre;

// An object that tells the type information it is given (none: null).
class TypedDispatch final : public Uncounted<IDispatch> {
 public:
  explicit TypedDispatch(ITypeInfo* type) : type_(type) {}

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = type_ != nullptr ? 1 : 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    if (type_ == nullptr) return DISP_E_BADINDEX;
    type_->AddRef();
    *info = type_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    return DISP_E_UNKNOWNNAME;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    ADD_FAILURE() << "a member was invoked";
    return DISP_E_MEMBERNOTFOUND;
  }

 private:
  ITypeInfo* type_;
};

TEST(ComTypeMembers, ListsTheFunctionsOfADispatchInterface) {
  testing::GuidTypeInfo type(
      GUID{0x6c1e0f9a, 0x3b52, 0x7e00, {0, 0, 0, 0, 0, 0, 0, 1}},
      {{L"Temperature", 100}, {L"LiquidMolarFlow", 101}, {L"DuplicateFluid", 102, true}});
  TypedDispatch object(&type);
  EXPECT_THAT(TypeMemberNames(&object),
              ElementsAre("Temperature", "LiquidMolarFlow", "DuplicateFluid"));
}

TEST(ComTypeMembers, ListsNoneWhereTheObjectTellsNoType) {
  TypedDispatch object(nullptr);
  EXPECT_TRUE(TypeMemberNames(&object).empty());
}

// The system's type information of a described interface is a class that
// implements it: the interface's members are listed, a property's read and
// write once, in the order described.
TEST(ComTypeMembers, ListsTheMembersOfTheInterfacesATypeIsMadeOf) {
  PARAMDATA value{const_cast<OLECHAR*>(L"value"), VT_R8};
  METHODDATA methods[] = {
      {const_cast<OLECHAR*>(L"Pressure"), nullptr, 1, 0, CC_STDCALL, 0, DISPATCH_PROPERTYGET,
       VT_R8},
      {const_cast<OLECHAR*>(L"Pressure"), &value, 1, 1, CC_STDCALL, 1, DISPATCH_PROPERTYPUT,
       VT_EMPTY},
      {const_cast<OLECHAR*>(L"StageNumberValue"), nullptr, 2, 2, CC_STDCALL, 0,
       DISPATCH_PROPERTYGET, VT_R8},
      {const_cast<OLECHAR*>(L"Quit"), nullptr, 3, 3, CC_STDCALL, 0, DISPATCH_METHOD, VT_EMPTY},
  };
  INTERFACEDATA described{methods, 4};
  ITypeInfo* made = nullptr;
  ASSERT_EQ(CreateDispTypeInfo(&described, LOCALE_SYSTEM_DEFAULT, &made), S_OK);
  TypedDispatch object(made);
  EXPECT_THAT(TypeMemberNames(&object), ElementsAre("Pressure", "StageNumberValue", "Quit"));
  made->Release();
}

}  // namespace
}  // namespace fenwold::sim::com
