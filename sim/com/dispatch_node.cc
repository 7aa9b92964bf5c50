#include "sim/com/dispatch_node.h"

#include <cstdint>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "sim/com/com_error.h"
#include "sim/com/com_types.h"
#include "sim/com/message_filter.h"
#include "sim/failure.h"
#include "sim/material_streams.h"

namespace fenwold::sim::com {

std::optional<std::string> Session::EndedBy(HRESULT hr, const std::string& reason) {
  const bool server_gone = MeansServerGone(hr);
  if (!server_gone && !MeansNoAnswer(hr)) return std::nullopt;
  // A call stopped by the user waited for the simulator too: it is left
  // alone from then on, as one that kept it waiting too long.
  gone = true;
  gone_cause = server_gone        ? Failure::Cause::kSimulatorGone
               : StoppedByWatch() ? Failure::Cause::kStopped
                                  : Failure::Cause::kNoAnswer;
  // The server's own words, where it gave any, say more than ours.
  if (gone_cause == Failure::Cause::kStopped) return "stopped while waiting for the simulator";
  return reason == HresultText(hr) ? SessionFailureText(hr) : reason;
}

namespace {

using Microsoft::WRL::ComPtr;

constexpr WORD kGet = DISPATCH_METHOD | DISPATCH_PROPERTYGET;

[[noreturn]] void NotA(const std::string& path, const char* what) {
  throw Failure(path + " is not " + what);
}

// `value` as it is: every answer is read through a ValueNode, which takes a
// value passed by reference as the value it refers to.
double NumberOf(const VARIANT& value, const std::string& path) {
  const VARTYPE vt = value.vt;
  const bool numeric = vt == VT_R8 || vt == VT_R4 || vt == VT_I1 || vt == VT_I2 || vt == VT_I4 ||
                       vt == VT_I8 || vt == VT_UI1 || vt == VT_UI2 || vt == VT_UI4 ||
                       vt == VT_UI8 || vt == VT_INT || vt == VT_UINT || vt == VT_CY ||
                       vt == VT_DECIMAL || vt == VT_BOOL;
  if (!numeric) NotA(path, "a number");
  Variant number;
  // The API takes the source as not const but only reads it.
  Check(VariantChangeType(number.get(), const_cast<VARIANT*>(&value), 0, VT_R8),
        path + " as a number");
  return number->dblVal;
}

// An argument of a text that `text` keeps owning.
VARIANT TextArgument(const Bstr& text) {
  VARIANT arg;
  VariantInit(&arg);
  arg.vt = VT_BSTR;
  arg.bstrVal = text.get();
  return arg;
}

// A plain value the server returned: a text, a number, a boolean or an array.
class ValueNode final : public Node {
 public:
  // A value passed by reference is taken as the value it refers to.
  ValueNode(std::string path, const VARIANT& value) : path_(std::move(path)) {
    Check(VariantCopyInd(value_.get(), const_cast<VARIANT*>(&value)), path_);
  }

  Object Get(std::string_view name) const override {
    throw Failure(path_ + " is not an object: it has no member \"" + std::string(name) + "\"");
  }
  bool Knows(std::string_view) const override { return false; }
  // An array of names counts and names its elements like a collection.
  std::int64_t Count() const override { return static_cast<std::int64_t>(Strings().size()); }
  Object Item(Integer) const override { NotA(path_, "a collection: it has no Item"); }
  Object Item(std::string_view) const override { NotA(path_, "a collection: it has no Item"); }
  std::vector<std::string> Names() const override { return Strings(); }
  double GetValue(std::string_view) const override {
    NotA(path_, "a variable: it has no GetValue");
  }
  bool IsKnown() const override { NotA(path_, "a variable: it has no IsKnown"); }
  std::string Text() const override {
    if (value_->vt != VT_BSTR) NotA(path_, "a text");
    return Utf8(std::wstring_view(value_->bstrVal, SysStringLen(value_->bstrVal)));
  }
  double Number() const override { return NumberOf(*value_, path_); }
  // A flag may come as a VARIANT_BOOL (true is -1) or as a whole number
  // (true is any other than 0).
  bool Boolean() const override {
    switch (value_->vt) {
      case VT_BOOL:
        return value_->boolVal != VARIANT_FALSE;
      case VT_I2:
        return value_->iVal != 0;
      case VT_I4:
        return value_->lVal != 0;
      default:
        NotA(path_, "a boolean");
    }
  }
  std::vector<double> Numbers() const override;
  // Whether the server answered a VARIANT_BOOL (by reference or not).
  bool IsFlag() const { return value_->vt == VT_BOOL; }
  Object As(Kind) const override { return Object(std::make_shared<ValueNode>(path_, *value_)); }
  void Quit() const override { NotA(path_, "an application: it has no Quit"); }
  // A value held by the caller is no object of the simulator's.
  const void* Identity() const override { return nullptr; }
  std::string Where() const override { return path_; }

 private:
  std::vector<std::string> Strings() const;

  std::string path_;
  Variant value_;
};

std::vector<double> ValueNode::Numbers() const {
  if ((value_->vt & VT_ARRAY) == 0) NotA(path_, "an array of numbers");
  SafeArrayData data(value_->parray, path_);
  std::vector<double> numbers(static_cast<std::size_t>(data.size()));
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    switch (data.type()) {
      case VT_R8:
        numbers[i] = static_cast<const double*>(data.data())[i];
        break;
      case VT_R4:
        numbers[i] = static_cast<const float*>(data.data())[i];
        break;
      case VT_VARIANT:
        numbers[i] = NumberOf(static_cast<const VARIANT*>(data.data())[i],
                              path_ + "(" + std::to_string(i) + ")");
        break;
      default:
        NotA(path_, "an array of numbers");
    }
  }
  return numbers;
}

std::vector<std::string> ValueNode::Strings() const {
  if ((value_->vt & VT_ARRAY) == 0) NotA(path_, "a collection or an array of names");
  SafeArrayData data(value_->parray, path_);
  std::vector<std::string> names;
  names.reserve(static_cast<std::size_t>(data.size()));
  for (long i = 0; i < data.size(); ++i) {
    const VARIANT* element = nullptr;
    BSTR text = nullptr;
    if (data.type() == VT_BSTR) {
      text = static_cast<const BSTR*>(data.data())[i];
    } else if (data.type() == VT_VARIANT) {
      element = &static_cast<const VARIANT*>(data.data())[i];
      if (element->vt != VT_BSTR) NotA(path_, "an array of names");
      text = element->bstrVal;
    } else {
      NotA(path_, "an array of names");
    }
    names.push_back(Utf8(std::wstring_view(text, SysStringLen(text))));
  }
  return names;
}

class DispatchNode final : public Node {
 public:
  DispatchNode(ComPtr<IDispatch> dispatch, std::string path, std::shared_ptr<Session> session)
      : dispatch_(std::move(dispatch)), path_(std::move(path)), session_(std::move(session)) {
    // COM's identity rule: every interface of one object answers the same
    // IUnknown. A proxy answers that query itself, without a call to the
    // server.
    if (SUCCEEDED(dispatch_.As(&identity_))) session_->recent.Keep(identity_);
  }

  Object Get(std::string_view name) const override;
  bool Knows(std::string_view name) const override;
  std::int64_t Count() const override {
    Variant count;
    Call("Count", kGet, {}, count);
    return static_cast<std::int64_t>(ValueNode(path_ + ".Count", *count).Number());
  }
  Object Item(Integer position) const override {
    VARIANT arg;
    VariantInit(&arg);
    arg.vt = VT_I2;
    arg.iVal = position;
    return ItemOf(arg, "Item(" + std::to_string(position) + ")");
  }
  Object Item(std::string_view name) const override {
    Bstr text(name);
    VARIANT arg = TextArgument(text);
    return ItemOf(arg, "Item(\"" + std::string(name) + "\")");
  }
  std::vector<std::string> Names() const override {
    Variant names;
    Call("Names", kGet, {}, names);
    return ValueNode(path_ + ".Names", *names).Names();
  }
  double GetValue(std::string_view unit) const override {
    Bstr text(unit);
    const VARIANT arg = TextArgument(text);
    Variant value;
    const std::string label = "GetValue(\"" + std::string(unit) + "\")";
    Call("GetValue", DISPATCH_METHOD, {arg}, value, label);
    return ValueNode(path_ + "." + label, *value).Number();
  }
  bool IsKnown() const override {
    Variant known;
    Call("IsKnown", kGet, {}, known);
    return ValueNode(path_ + ".IsKnown", *known).Boolean();
  }
  std::string Text() const override { NotA(path_, "a text: it is an object"); }
  double Number() const override { NotA(path_, "a number: it is an object"); }
  bool Boolean() const override { NotA(path_, "a boolean: it is an object"); }
  std::vector<double> Numbers() const override { NotA(path_, "an array of numbers"); }
  // Late binding needs no other interface: the object is taken as it is.
  Object As(Kind) const override { return Object(std::make_shared<DispatchNode>(*this)); }
  void Quit() const override {
    Variant none;
    Call("Quit", DISPATCH_METHOD, {}, none);
  }

  // Held by this node, so that it stays valid while the node lives.
  const void* Identity() const override { return identity_.Get(); }
  std::string Where() const override { return path_; }

  IDispatch* dispatch() const { return dispatch_.Get(); }

  Object Member(const std::string& member) const {
    Variant value;
    Call(member, kGet, {}, value);
    return Wrap(value, path_ + "." + member);
  }

 private:
  // The type of this object, asked for once (nullopt: the server tells
  // none); `what` names the member it is asked for in a failure.
  const std::optional<GUID>& Type(const std::string& what) const;
  // The DISPID of `member`; nullopt when the server knows no such member.
  std::optional<DISPID> FindId(const std::string& member) const;
  DISPID Id(const std::string& member) const;
  // The position of the candidate path of `name` that this object answers:
  // the first whose first member the server knows, decided once per type of
  // object (once per object where the server tells no types); nullopt when
  // the server knows none.
  std::optional<std::size_t> Choose(std::string_view name,
                                    const std::vector<MemberPath>& candidates) const;
  // One Invoke of `member` with `args` (in order); `label` names it in the
  // path of a failure (the member by default).
  void Call(const std::string& member, WORD flags, std::vector<VARIANT> args, Variant& result,
            const std::string& label = {}) const;
  void InvokeId(DISPID id, WORD flags, std::vector<VARIANT>& args, Variant& result,
                const std::string& what) const;
  // Throws the failure of a call already known to find the server gone.
  void FailIfGone(const std::string& what) const;
  // Throws the failure of a call that answered `hr`, with `reason`; a server
  // found gone marks the session so.
  [[noreturn]] void Fail(HRESULT hr, const std::string& what, const std::string& reason) const;
  Object ItemOf(VARIANT& arg, const std::string& label) const {
    std::vector<VARIANT> args{arg};
    Variant item;
    const std::string path = path_ + "." + label;
    InvokeId(DISPID_VALUE, kGet, args, item, path);
    return Wrap(item, path);
  }
  Object Wrap(Variant& value, std::string path) const;

  ComPtr<IDispatch> dispatch_;
  std::string path_;
  std::shared_ptr<Session> session_;
  ComPtr<IUnknown> identity_;
  mutable std::unordered_map<std::string, DISPID> ids_;
  mutable std::unordered_map<std::string, std::size_t> choices_;
  // The object's type, asked for before its first name is looked up.
  mutable std::optional<GUID> type_;
  mutable bool typed_ = false;
};

const std::optional<GUID>& DispatchNode::Type(const std::string& what) const {
  if (typed_) return type_;
  if (const auto known = session_->recent.TypeOf(identity_.Get())) {
    type_ = *known;
  } else if (!session_->ids.TellsNone()) {
    ComPtr<ITypeInfo> info;
    FailIfGone(what);
    const HRESULT hr =
        MakeCall([&] { return dispatch_->GetTypeInfo(0, LOCALE_USER_DEFAULT, &info); });
    // Unanswered, or the server gone, the session is over as after any
    // call; a server that answers with an error tells no types.
    if (FAILED(hr) && (MeansNoAnswer(hr) || MeansServerGone(hr))) Fail(hr, what, HresultText(hr));
    if (FAILED(hr)) session_->ids.NoneTold();
    type_ = session_->ids.TypeOf(info.Get());
    session_->recent.SetType(identity_.Get(), type_);
  }
  typed_ = true;
  return type_;
}

std::optional<DISPID> DispatchNode::FindId(const std::string& member) const {
  if (const auto it = ids_.find(member); it != ids_.end()) return it->second;
  const CallUnderWay call;
  const std::optional<GUID>& type = Type(path_ + "." + member);
  if (type) {
    if (const std::optional<DISPID> id = session_->ids.Find(*type, member)) {
      ids_.emplace(member, *id);
      return *id;
    }
  }
  std::wstring wide = Wide(member);
  LPOLESTR names[] = {wide.data()};
  DISPID id = DISPID_UNKNOWN;
  FailIfGone(path_ + "." + member);
  const HRESULT hr = MakeCall(
      [&] { return dispatch_->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id); });
  if (hr == DISP_E_UNKNOWNNAME || hr == DISP_E_MEMBERNOTFOUND) return std::nullopt;
  if (FAILED(hr)) Fail(hr, path_ + "." + member, HresultText(hr));
  if (type) session_->ids.Add(*type, member, id);
  ids_.emplace(member, id);
  return id;
}

DISPID DispatchNode::Id(const std::string& member) const {
  if (const std::optional<DISPID> id = FindId(member)) return *id;
  throw Failure(path_ + "." + member + ": the simulator knows no member \"" + member + "\" here");
}

std::optional<std::size_t> DispatchNode::Choose(std::string_view name,
                                                const std::vector<MemberPath>& candidates) const {
  const std::string entry(name);
  if (const auto it = choices_.find(entry); it != choices_.end()) {
    if (it->second == TypeIds::kNoCandidate) return std::nullopt;
    return it->second;
  }
  const std::optional<GUID>& type = Type(path_ + "." + entry);
  std::optional<std::size_t> chosen;
  if (type) chosen = session_->ids.FindChoice(*type, entry);
  // A single candidate is asked for as it is: its DISPID is looked up when
  // it is invoked, and an unknown one fails there naming the entry.
  if (!chosen && candidates.size() == 1) chosen = 0;
  for (std::size_t i = 0; !chosen && i < candidates.size(); ++i)
    if (FindId(candidates[i].front())) chosen = i;
  // Knowing none is decided once per type too.
  if (!chosen) chosen = TypeIds::kNoCandidate;
  if (type) session_->ids.AddChoice(*type, entry, *chosen);
  choices_.emplace(entry, *chosen);
  if (*chosen == TypeIds::kNoCandidate) return std::nullopt;
  return chosen;
}

void DispatchNode::Call(const std::string& member, WORD flags, std::vector<VARIANT> args,
                        Variant& result, const std::string& label) const {
  const CallUnderWay call;
  InvokeId(Id(member), flags, args, result, path_ + "." + (label.empty() ? member : label));
}

void DispatchNode::InvokeId(DISPID id, WORD flags, std::vector<VARIANT>& args, Variant& result,
                            const std::string& what) const {
  // Invoke takes the arguments last to first.
  std::vector<VARIANT> reversed(args.rbegin(), args.rend());
  DISPPARAMS params{reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
  EXCEPINFO info{};
  UINT bad_arg = 0;
  FailIfGone(what);
  const HRESULT hr = MakeCall([&] {
    return dispatch_->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result.get(), &info,
                             &bad_arg);
  });
  if (FAILED(hr)) Fail(hr, what, InvokeReason(hr, info));
}

void DispatchNode::FailIfGone(const std::string& what) const {
  if (session_->gone)
    throw Failure(what + ": the simulator stopped answering before this call",
                  session_->gone_cause);
}

void DispatchNode::Fail(HRESULT hr, const std::string& what, const std::string& reason) const {
  const std::optional<std::string> ended = session_->EndedBy(hr, reason);
  if (!ended) throw Failure(what + ": " + reason);
  throw Failure(what + ": " + *ended, session_->gone_cause);
}

Object DispatchNode::Wrap(Variant& answer, std::string path) const {
  // A value passed by reference is taken as the value it refers to.
  Variant value;
  Check(VariantCopyInd(value.get(), answer.get()), path);
  const VARIANT& v = *value;
  if (v.vt == VT_DISPATCH || v.vt == VT_UNKNOWN) {
    if (v.punkVal == nullptr) return Object();
    ComPtr<IDispatch> dispatch;
    Check(v.punkVal->QueryInterface(IID_PPV_ARGS(&dispatch)), path);
    return Object(std::make_shared<DispatchNode>(std::move(dispatch), std::move(path), session_));
  }
  return ValueObject(v, std::move(path));
}

Object DispatchNode::Get(std::string_view name) const {
  // Its type, the DISPIDs of its names and its Invokes: one call, which
  // waits the wait limit once.
  const CallUnderWay call;
  const std::vector<MemberPath>& candidates = session_->members.Candidates(name);
  const std::optional<std::size_t> chosen = Choose(name, candidates);
  if (!chosen || !FindId(candidates[*chosen].front()))
    throw Failure(path_ + "." + std::string(name) +
                  ": the simulator knows none of the member paths " + session_->members.Sources() +
                  " gives for \"" + std::string(name) + "\" here: " + JoinCandidates(candidates));
  const MemberPath& path = candidates[*chosen];
  Object value = Member(path.front());
  for (std::size_t i = 1; i < path.size(); ++i) {
    const auto* next = dynamic_cast<const DispatchNode*>(value.node());
    if (next == nullptr)
      return value.Get(path[i]);  // fails: a value, or the empty reference, has no members
    value = next->Member(path[i]);
  }
  if (session_->members.MaterialStreamsOnly(name)) return MaterialStreamsOf(std::move(value));
  return value;
}

bool DispatchNode::Knows(std::string_view name) const {
  const CallUnderWay call;
  const std::vector<MemberPath>& candidates = session_->members.Candidates(name);
  const std::optional<std::size_t> chosen = Choose(name, candidates);
  if (!chosen) return false;
  const MemberPath& path = candidates[*chosen];
  const DispatchNode* object = this;
  Object value;
  for (std::size_t i = 0; i + 1 < path.size(); ++i) {
    if (!object->FindId(path[i])) return false;
    value = object->Member(path[i]);
    object = dynamic_cast<const DispatchNode*>(value.node());
    if (object == nullptr) return false;  // a value, or the empty reference, has no members
  }
  return object->FindId(path.back()).has_value();
}

}  // namespace

Object ValueObject(const VARIANT& value, std::string path) {
  if (value.vt == VT_EMPTY || value.vt == VT_NULL) return Object();
  return Object(std::make_shared<ValueNode>(std::move(path), value));
}

Object DispatchObject(ComPtr<IDispatch> dispatch, std::string root,
                      std::shared_ptr<Session> session) {
  return Object(
      std::make_shared<DispatchNode>(std::move(dispatch), std::move(root), std::move(session)));
}

bool HasMember(IDispatch* dispatch, const std::string& member) {
  std::wstring wide = Wide(member);
  LPOLESTR names[] = {wide.data()};
  DISPID id = DISPID_UNKNOWN;
  const HRESULT hr = dispatch->GetIDsOfNames(IID_NULL, names, 1, LOCALE_USER_DEFAULT, &id);
  if (hr == DISP_E_UNKNOWNNAME || hr == DISP_E_MEMBERNOTFOUND) return false;
  Check(hr, member);
  return true;
}

Object ReadMember(const Object& object, const std::string& member) {
  const auto* node = dynamic_cast<const DispatchNode*>(object.node());
  if (node == nullptr) return object.Get(member);  // fails: a value has no members
  return node->Member(member);
}

bool IsFlag(const Object& value) {
  const auto* node = dynamic_cast<const ValueNode*>(value.node());
  return node != nullptr && node->IsFlag();
}

IDispatch* DispatchOf(const Object& object) {
  const auto* node = dynamic_cast<const DispatchNode*>(object.node());
  return node == nullptr ? nullptr : node->dispatch();
}

}  // namespace fenwold::sim::com
