// The COM backend looks a member name up once per type of object, and keeps
// the objects handed out most recently, in process against objects that count
// what they are asked and the references held on them.

#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "sim/com/dispatch_node.h"
#include "sim/com/message_filter.h"
#include "sim/failure.h"
#include "sim/member_map.h"
#include "tests/comserver/guid_type_info_win32.h"

namespace fenwold::sim::com {
namespace {

struct Counts {
  std::map<std::wstring, int> lookups;  // GetIDsOfNames, by name
  int type_infos = 0;                   // GetTypeInfo
};

// A collection (Item answers its children) or an element whose members answer
// their own DISPID as a number, so that a test sees which DISPID was invoked.
class CountingDispatch final : public IDispatch {
 public:
  CountingDispatch(Counts& counts, testing::GuidTypeInfo* type, std::map<std::wstring, DISPID> ids)
      : counts_(counts), type_(type), ids_(std::move(ids)) {}

  std::vector<CountingDispatch*> children;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IUnknown || iid == IID_IDispatch) {
      *out = static_cast<IDispatch*>(this);
      AddRef();
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  // The test owns every object and outlives the nodes over them; the
  // references are only counted.
  LONG refs = 0;
  ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(++refs); }
  ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(--refs); }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = type_ != nullptr ? 1 : 0;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    ++counts_.type_infos;
    *info = type_;
    return type_ != nullptr ? S_OK : E_NOTIMPL;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR* names, UINT, LCID,
                                          DISPID* ids) override {
    ++counts_.lookups[names[0]];
    const auto it = ids_.find(names[0]);
    if (it == ids_.end()) return DISP_E_UNKNOWNNAME;
    ids[0] = it->second;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID id, REFIID, LCID, WORD, DISPPARAMS* params,
                                   VARIANT* result, EXCEPINFO*, UINT*) override {
    VariantInit(result);
    if (id == DISPID_VALUE) {
      result->vt = VT_DISPATCH;
      result->pdispVal = children.at(static_cast<std::size_t>(params->rgvarg[0].iVal));
      result->pdispVal->AddRef();  // the caller's reference
      return S_OK;
    }
    result->vt = VT_I4;
    result->lVal = id;
    return S_OK;
  }

 private:
  Counts& counts_;
  testing::GuidTypeInfo* type_;
  std::map<std::wstring, DISPID> ids_;
};

constexpr GUID kStageType = {0x1, 0x2, 0x3, {0, 0, 0, 0, 0, 0, 0, 1}};
constexpr GUID kStreamType = {0x1, 0x2, 0x3, {0, 0, 0, 0, 0, 0, 0, 2}};

// Asks every element of a collection of stages and streams (alternately) for
// Weight and Count, twice each; each answer must be its own type's DISPID.
void AskEveryElement(CountingDispatch& collection) {
  auto session = std::make_shared<Session>(MemberMap::Builtin());
  const Object root = DispatchObject(&collection, "Case", session);
  for (Integer i = 0; i < static_cast<Integer>(collection.children.size()); ++i) {
    const bool stage = i % 2 == 0;
    const Object element = root.Item(i);
    for (int round = 0; round < 2; ++round) {
      EXPECT_EQ(element.Get("Weight").Number(), stage ? 10 : 20) << "element " << i;
      EXPECT_EQ(element.Count(), stage ? 11 : 21) << "element " << i;
    }
  }
}

TEST(ComTypeIds, LooksEachNameUpOncePerTypeAcrossObjects) {
  Counts counts;
  testing::GuidTypeInfo stage_type(kStageType);
  testing::GuidTypeInfo stream_type(kStreamType);
  CountingDispatch collection(counts, nullptr, {});
  std::vector<std::unique_ptr<CountingDispatch>> elements;
  for (int i = 0; i < 8; ++i) {
    const bool stage = i % 2 == 0;
    elements.push_back(std::make_unique<CountingDispatch>(
        counts, stage ? &stage_type : &stream_type,
        std::map<std::wstring, DISPID>{{L"Weight", stage ? 10 : 20}, {L"Count", stage ? 11 : 21}}));
    collection.children.push_back(elements.back().get());
  }
  AskEveryElement(collection);
  EXPECT_EQ(counts.lookups[L"Weight"], 2);  // once for stages, once for streams
  EXPECT_EQ(counts.lookups[L"Count"], 2);
  EXPECT_EQ(counts.type_infos, 8);      // once an object
  EXPECT_EQ(stage_type.attr_calls, 1);  // once a type
  EXPECT_EQ(stream_type.attr_calls, 1);
}

TEST(ComTypeIds, WithoutTypeInformationLooksNamesUpOncePerObject) {
  Counts counts;
  testing::GuidTypeInfo untyped(GUID_NULL);
  for (testing::GuidTypeInfo* type : {static_cast<testing::GuidTypeInfo*>(nullptr), &untyped}) {
    counts = Counts{};
    CountingDispatch collection(counts, nullptr, {});
    std::vector<std::unique_ptr<CountingDispatch>> elements;
    for (int i = 0; i < 6; ++i) {
      const bool stage = i % 2 == 0;
      elements.push_back(std::make_unique<CountingDispatch>(
          counts, type,
          std::map<std::wstring, DISPID>{{L"Weight", stage ? 10 : 20},
                                         {L"Count", stage ? 11 : 21}}));
      collection.children.push_back(elements.back().get());
    }
    AskEveryElement(collection);
    EXPECT_EQ(counts.lookups[L"Weight"], 6);
    EXPECT_EQ(counts.lookups[L"Count"], 6);
    // A server that told no type once is not asked again.
    EXPECT_EQ(counts.type_infos, 1);
  }
}

// An entry with several candidate paths: each type of object answers the
// first candidate whose first member it knows, decided once per type by name
// alone; one that knows none fails naming the entry and every candidate.
TEST(ComTypeIds, TakesPerTypeTheFirstCandidateTheServerKnows) {
  Counts counts;
  testing::GuidTypeInfo stage_type(kStageType);
  testing::GuidTypeInfo stream_type(kStreamType);
  CountingDispatch collection(counts, nullptr, {});
  std::vector<std::unique_ptr<CountingDispatch>> elements;
  for (int i = 0; i < 6; ++i) {
    const bool stage = i % 2 == 0;
    elements.push_back(std::make_unique<CountingDispatch>(
        counts, stage ? &stage_type : &stream_type,
        stage ? std::map<std::wstring, DISPID>{{L"Weight", 10}}
              : std::map<std::wstring, DISPID>{{L"Mass", 20}, {L"Weight", 21}}));
    collection.children.push_back(elements.back().get());
  }
  auto session = std::make_shared<Session>(MemberMap::FromText(
      R"({"format": "fenwold-members/1",
          "members": {"Heft": {"path": ["Mass", "Weight"]},
                      "Girth": {"path": ["Width", "Breadth.Value"]}}})",
      "t.json"));
  const Object root = DispatchObject(&collection, "Case", session);
  for (Integer i = 0; i < 6; ++i) {
    const bool stage = i % 2 == 0;
    const Object element = root.Item(i);
    EXPECT_EQ(element.Get("Heft").Number(), stage ? 10 : 20) << "element " << i;
    EXPECT_TRUE(element.Knows("Heft")) << "element " << i;
    EXPECT_FALSE(element.Knows("Girth")) << "element " << i;
  }
  EXPECT_EQ(counts.lookups[L"Mass"], 2);    // once a type: unknown to stages
  EXPECT_EQ(counts.lookups[L"Weight"], 1);  // stages only: streams took Mass
  EXPECT_EQ(counts.lookups[L"Width"], 2);
  EXPECT_EQ(counts.lookups[L"Breadth"], 2);
  std::string reason;
  try {
    root.Item(Integer{0}).Get("Girth");
  } catch (const Failure& failure) {
    reason = failure.what();
  }
  EXPECT_EQ(reason,
            "Case.Item(0).Girth: the simulator knows none of the member paths t.json gives for "
            "\"Girth\" here: Width, Breadth.Value");
}

// An object of a busy simulator: GetTypeInfo is turned away as busy the
// first `type_refusals` times (-1: always), then answers `type`; GetIDsOfNames
// is always turned away. Counts the attempts of each, and the Invokes.
class BusyDispatch final : public IDispatch {
 public:
  BusyDispatch(int type_refusals, testing::GuidTypeInfo* type)
      : type_refusals_(type_refusals), type_(type) {}

  int type_attempts = 0;
  int lookup_attempts = 0;
  int invokes = 0;

  HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** out) override {
    if (iid == IID_IUnknown || iid == IID_IDispatch) {
      *out = static_cast<IDispatch*>(this);
      return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
  }
  ULONG STDMETHODCALLTYPE AddRef() override { return 1; }
  ULONG STDMETHODCALLTYPE Release() override { return 1; }
  HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* count) override {
    *count = 1;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT, LCID, ITypeInfo** info) override {
    ++type_attempts;
    if (type_refusals_ < 0 || type_attempts <= type_refusals_) return RPC_E_CALL_REJECTED;
    *info = type_;
    return S_OK;
  }
  HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override {
    ++lookup_attempts;
    return RPC_E_CALL_REJECTED;
  }
  HRESULT STDMETHODCALLTYPE Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*,
                                   UINT*) override {
    ++invokes;
    return E_UNEXPECTED;
  }

 private:
  int type_refusals_;
  testing::GuidTypeInfo* type_;
};

// A busy simulator, with COM and a short wait limit for the test's calls.
class ComBusyMember : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)));
    SetWaitLimit(600);
  }
  void TearDown() override {
    SetWaitWatch({});
    SetWaitLimit(kDefaultWaitLimitMs);
    CoUninitialize();
  }
};

// A GetTypeInfo turned away past the wait limit is an unanswered call as any:
// the member fails as unanswered, its name is not looked up after it (a
// second wait of the whole limit), and the session is over.
TEST_F(ComBusyMember, AnUnansweredTypeEndsTheSession) {
  testing::GuidTypeInfo stage_type(kStageType);
  BusyDispatch stage(-1, &stage_type);
  auto session = std::make_shared<Session>(MemberMap::Builtin());
  const Object root = DispatchObject(&stage, "Case", session);
  try {
    root.Get("Weight");
    ADD_FAILURE() << "a member of a busy simulator was answered";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.cause(), Failure::Cause::kNoAnswer);
    EXPECT_EQ(std::string(failure.what()),
              "Case.Weight: the simulator was busy and turned the call away for too long "
              "(0x80010001)");
  }
  EXPECT_GE(stage.type_attempts, 2);  // made again while turned away
  EXPECT_EQ(stage.lookup_attempts, 0);
  EXPECT_TRUE(session->gone);
  const int type_attempts = stage.type_attempts;
  EXPECT_THROW(root.Count(), Failure);
  EXPECT_EQ(stage.type_attempts, type_attempts);  // not asked again
  EXPECT_EQ(stage.lookup_attempts + stage.invokes, 0);
}

// The calls one member takes share one wait: the name's lookup waits on
// from where the type's answer left the member call, not from nothing. The
// wait watch sees how long the member call has waited at each pause.
TEST_F(ComBusyMember, TheCallsOfOneMemberWaitTheLimitOnce) {
  SetWaitLimit(2000);
  testing::GuidTypeInfo stage_type(kStageType);
  BusyDispatch stage(3, &stage_type);
  unsigned long waited_for_type = 0;  // the longest, while the type was asked for
  std::optional<unsigned long> waited_first_in_lookup;
  SetWaitWatch([&](unsigned long waited) {
    if (stage.lookup_attempts == 0)
      waited_for_type = std::max(waited_for_type, waited);
    else if (!waited_first_in_lookup)
      waited_first_in_lookup = waited;
    return true;
  });
  const Object root =
      DispatchObject(&stage, "Case", std::make_shared<Session>(MemberMap::Builtin()));
  EXPECT_THROW(root.Get("Weight"), Failure);
  EXPECT_EQ(stage.type_attempts, 4);  // the type was answered at last
  EXPECT_GE(stage.lookup_attempts, 1);
  EXPECT_GE(waited_for_type, 300u);  // three pauses of at least 100 ms
  ASSERT_TRUE(waited_first_in_lookup.has_value());
  EXPECT_GE(*waited_first_in_lookup, waited_for_type);
}

// Objects handed out again while kept are known by identity: their type is not
// asked again. Past the capacity the object handed out longest ago is let go,
// and Clear lets go of every reference the backend held.
TEST(ComRecentObjects, KnowsKeptObjectsByIdentityAndLetsGoOfThemAll) {
  Counts counts;
  testing::GuidTypeInfo stage_type(kStageType);
  CountingDispatch collection(counts, nullptr, {});
  std::vector<std::unique_ptr<CountingDispatch>> elements;
  for (int i = 0; i < 3; ++i) {
    elements.push_back(std::make_unique<CountingDispatch>(
        counts, &stage_type, std::map<std::wstring, DISPID>{{L"Weight", 10}}));
    collection.children.push_back(elements.back().get());
  }
  auto session = std::make_shared<Session>(MemberMap::Builtin(), 2);
  {
    const Object root = DispatchObject(&collection, "Case", session);
    // Each element asked for anew; `type_infos` after each.
    const std::vector<std::pair<Integer, int>> steps = {{0, 1}, {0, 1}, {1, 2}, {0, 2},
                                                        {2, 3}, {1, 4}, {2, 4}};
    for (const auto& [position, type_infos] : steps) {
      EXPECT_EQ(root.Item(position).Get("Weight").Number(), 10);
      EXPECT_EQ(counts.type_infos, type_infos) << "after element " << position;
    }
    // The two objects handed out last stay referenced, no other: kept, they
    // are known by identity with their types.
    const auto kept = [&](IUnknown* object) { return session->recent.TypeOf(object).has_value(); };
    EXPECT_FALSE(kept(elements[0].get()));
    EXPECT_TRUE(kept(elements[1].get()));
    EXPECT_TRUE(kept(elements[2].get()));
    EXPECT_EQ(elements[0]->refs, 0);
    EXPECT_EQ(elements[1]->refs, 1);
    EXPECT_EQ(elements[2]->refs, 1);
  }
  session->recent.Clear();
  for (const auto& element : elements) EXPECT_EQ(element->refs, 0);
  EXPECT_EQ(collection.refs, 0);
  EXPECT_EQ(counts.lookups[L"Weight"], 1);
}

}  // namespace
}  // namespace fenwold::sim::com
