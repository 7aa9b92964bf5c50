// The values the simulator's server may send, each as the converter reads it:
// numbers and flags of several types, by value or by reference, arrays of
// numbers and of names in the element types servers use, and no value; and
// every read of an object's answer (a member, Count, GetValue) takes them
// alike.

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sim/com/com_object.h"
#include "sim/com/com_types.h"
#include "sim/com/dispatch_node.h"
#include "sim/failure.h"
#include "sim/member_map.h"

namespace fenwold::sim::com {
namespace {

// A VARIANT made by `fill`, cleared when the test is done with it.
struct Made {
  // VariantInit runs before `fill`, so any field `fill` leaves alone reads as VT_EMPTY. Whatever
  // `fill` allocates, such as the BSTR of the "yes" case or the arrays below, is then owned by
  // `value`.
  explicit Made(const std::function<void(VARIANT&)>& fill) {
    VariantInit(value.get());
    fill(*value.get());
  }
  Variant value;
};

// Builds a zero-based one-dimensional array of `type`. VT_R8 stores the doubles, VT_R4 narrows
// each to float, and any other type (VT_VARIANT here) wraps each number in a VT_R8 VARIANT. The
// test values 0.25 and 0.75 are exact as float, so narrowing keeps them equal.
SAFEARRAY* ArrayOf(VARTYPE type, const std::vector<double>& numbers) {
  SAFEARRAY* array = SafeArrayCreateVector(type, 0, static_cast<ULONG>(numbers.size()));
  for (LONG i = 0; i < static_cast<LONG>(numbers.size()); ++i) {
    if (type == VT_R8) {
      double number = numbers[i];
      // With one dimension, the address of `i` is the whole index list; SafeArrayPutElement copies
      // the value, so a local is enough.
      SafeArrayPutElement(array, &i, &number);
    } else if (type == VT_R4) {
      float number = static_cast<float>(numbers[i]);
      SafeArrayPutElement(array, &i, &number);
    } else {
      VARIANT element;
      VariantInit(&element);
      element.vt = VT_R8;
      element.dblVal = numbers[i];
      // A VT_R8 element owns nothing, so the local needs no clearing after its copy is stored.
      SafeArrayPutElement(array, &i, &element);
    }
  }
  return array;
}

// Same shape as ArrayOf, for texts: VT_BSTR stores each text itself, while any other type wraps it
// in a VT_BSTR VARIANT. "Kolonne-é" checks that a non-ASCII name comes back unchanged.
SAFEARRAY* NamesOf(VARTYPE type, const std::vector<std::string>& names) {
  SAFEARRAY* array = SafeArrayCreateVector(type, 0, static_cast<ULONG>(names.size()));
  for (LONG i = 0; i < static_cast<LONG>(names.size()); ++i) {
    Bstr name(names[i]);
    if (type == VT_BSTR) {
      // The BSTR is passed itself, not its address; SafeArrayPutElement stores its own copy, so
      // `name` freeing its text at the end of the iteration leaves the array whole.
      SafeArrayPutElement(array, &i, name.get());
    } else {
      VARIANT element;
      VariantInit(&element);
      element.vt = VT_BSTR;
      element.bstrVal = name.get();
      SafeArrayPutElement(array, &i, &element);  // copies the text
    }
  }
  return array;
}

TEST(ComValues, NumbersOfEveryTypeAServerSends) {
  double by_reference = 42.5;
  const struct {
    const char* label;
    std::function<void(VARIANT&)> fill;
    double number;
  } cases[] = {
      {"R8", [](VARIANT& v) { v.vt = VT_R8, v.dblVal = 60.25; }, 60.25},
      {"R4", [](VARIANT& v) { v.vt = VT_R4, v.fltVal = 0.5f; }, 0.5},
      {"I2", [](VARIANT& v) { v.vt = VT_I2, v.iVal = -12; }, -12},
      {"I4", [](VARIANT& v) { v.vt = VT_I4, v.lVal = 3871; }, 3871},
      {"R8 by reference", [&](VARIANT& v) { v.vt = VT_R8 | VT_BYREF, v.pdblVal = &by_reference; },
       42.5},
  };
  // `by_reference` outlives every case, since the by-reference VARIANT points at it rather than
  // holding a copy.
  for (const auto& c : cases) {
    Made made(c.fill);
    // The expected numbers (60.25, 0.5, -12, 3871, 42.5) are exact in binary, so comparing doubles
    // for equality is sound here.
    EXPECT_EQ(ValueObject(*made.value, "X").Number(), c.number) << c.label;
  }
}

TEST(ComValues, FlagsAsBooleansOrWholeNumbers) {
  VARIANT_BOOL by_reference = VARIANT_TRUE;
  const struct {
    const char* label;
    std::function<void(VARIANT&)> fill;
    bool flag;
    bool of_flag_type;  // IsFlag: a VARIANT_BOOL, which a whole number is not
  } cases[] = {
      {"VARIANT_BOOL true", [](VARIANT& v) { v.vt = VT_BOOL, v.boolVal = VARIANT_TRUE; }, true,
       true},
      {"VARIANT_BOOL false", [](VARIANT& v) { v.vt = VT_BOOL, v.boolVal = VARIANT_FALSE; }, false,
       true},
      {"I2 -1", [](VARIANT& v) { v.vt = VT_I2, v.iVal = -1; }, true, false},
      {"I2 0", [](VARIANT& v) { v.vt = VT_I2, v.iVal = 0; }, false, false},
      {"I4 1", [](VARIANT& v) { v.vt = VT_I4, v.lVal = 1; }, true, false},
      {"BOOL by reference",
       [&](VARIANT& v) { v.vt = VT_BOOL | VT_BYREF, v.pboolVal = &by_reference; }, true, true},
  };
  for (const auto& c : cases) {
    Made made(c.fill);
    // Whole numbers give flags too: -1 and 1 read as true and 0 as false, yet IsFlag stays false
    // for them.
    EXPECT_EQ(ValueObject(*made.value, "X").Boolean(), c.flag) << c.label;
    EXPECT_EQ(IsFlag(ValueObject(*made.value, "X")), c.of_flag_type) << c.label;
  }
  Made text([](VARIANT& v) { v.vt = VT_BSTR, v.bstrVal = SysAllocString(L"yes"); });
  // A text is no flag: "yes" throws a Failure rather than reading as true.
  EXPECT_THROW(ValueObject(*text.value, "X").Boolean(), Failure);
  EXPECT_FALSE(IsFlag(ValueObject(*text.value, "X")));
}

TEST(ComValues, ArraysOfNumbersAndOfNames) {
  for (const VARTYPE type : {VT_R8, VT_R4, VT_VARIANT}) {
    // VT_ARRAY | type names the element type; the array from ArrayOf is released with `made`.
    Made made([&](VARIANT& v) { v.vt = VT_ARRAY | type, v.parray = ArrayOf(type, {0.25, 0.75}); });
    EXPECT_EQ(ValueObject(*made.value, "X").Numbers(), (std::vector<double>{0.25, 0.75})) << type;
  }
  for (const VARTYPE type : {VT_BSTR, VT_VARIANT}) {
    Made made([&](VARIANT& v) {
      v.vt = VT_ARRAY | type, v.parray = NamesOf(type, {"Feed", "Kolonne-é"});
    });
    const Object names = ValueObject(*made.value, "X");
    EXPECT_EQ(names.Names(), (std::vector<std::string>{"Feed", "Kolonne-é"})) << type;
    // The count of a names array is its length, 2.
    EXPECT_EQ(names.Count(), 2) << type;
  }
}

TEST(ComValues, NoValueIsTheEmptyReference) {
  for (const VARTYPE type : {VT_EMPTY, VT_NULL}) {
    Made made([&](VARIANT& v) { v.vt = type; });
    // VT_EMPTY and VT_NULL both read as the empty reference, not as a failure.
    EXPECT_TRUE(ValueObject(*made.value, "X").IsEmpty()) << type;
  }
}

// An object of a server whose every member (Weight, Count, GetValue) answers
// the value `fill` makes; it tells no type.
class Answering final : public Uncounted<IDispatch> {
 public:
  explicit Answering(std::function<void(VARIANT&)> fill) : fill_(std::move(fill)) {}

  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID,
                                          DISPID* ids) override {
    // Only the first name is looked at. Weight, Count and GetValue get DISPIDs 1, 2 and 3, and any
    // other name is unknown.
    const std::wstring name = names[0];
    if (name != L"Weight" && name != L"Count" && name != L"GetValue") return DISP_E_UNKNOWNNAME;
    ids[0] = name == L"Weight" ? 1 : name == L"Count" ? 2 : 3;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT* result,
                                   EXCEPINFO*, UINT*) override {
    // Invoke ignores the DISPID and the arguments, so every member answers the same value; a
    // by-reference answer points at the test's locals.
    VariantInit(result);
    fill_(*result);
    return S_OK;
  }

 private:
  std::function<void(VARIANT&)> fill_;
};

TEST(ComValues, EveryReadOfAnAnswerTakesAValueByReferenceAsItsValue) {
  // These locals live through the whole loop, because the by-reference answers point at them.
  double real = 12;
  LONG whole = 12;
  short small = 12;
  const struct {
    const char* label;
    std::function<void(VARIANT&)> fill;
  } answers[] = {
      {"R8", [](VARIANT& v) { v.vt = VT_R8, v.dblVal = 12; }},
      {"R8 by reference", [&](VARIANT& v) { v.vt = VT_R8 | VT_BYREF, v.pdblVal = &real; }},
      {"I4 by reference", [&](VARIANT& v) { v.vt = VT_I4 | VT_BYREF, v.plVal = &whole; }},
      {"I2 by reference", [&](VARIANT& v) { v.vt = VT_I2 | VT_BYREF, v.piVal = &small; }},
  };
  const struct {
    const char* label;
    std::function<double(const Object&)> read;
  } reads[] = {
      {"a member's Number", [](const Object& o) { return o.Get("Weight").Number(); }},
      {"Count", [](const Object& o) { return static_cast<double>(o.Count()); }},
      {"GetValue", [](const Object& o) { return o.GetValue("C"); }},
  };
  // Each of the 4 answers is read in each of the 3 ways, 12 checks in all, and each expects 12.
  for (const auto& answer : answers) {
    Answering server(answer.fill);
    const Object object =
        DispatchObject(&server, "Case", std::make_shared<Session>(MemberMap::Builtin()));
    for (const auto& read : reads) {
      double number = 0;
      // A Failure is reported with the read and the answer that caused it instead of ending the
      // test. `number` then stays 0, so the check below fails too.
      try {
        number = read.read(object);
      } catch (const Failure& failure) {
        ADD_FAILURE() << read.label << " of " << answer.label << ": " << failure.what();
      }
      EXPECT_EQ(number, 12) << read.label << " of " << answer.label;
    }
  }
}

}  // namespace
}  // namespace fenwold::sim::com
