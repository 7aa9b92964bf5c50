#ifndef FENWOLD_TESTS_COMSERVER_MAPPED_CASE_H_
#define FENWOLD_TESTS_COMSERVER_MAPPED_CASE_H_

// A simulator that does on the built-in simulator what the COM backend does
// on the real server: it opens the case document renamed as the stand-in
// server serves it, and answers each member by walking the member path that
// the table gives for it. A conversion through it that matches one through
// the built-in simulator proves the table and the served document agree.

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "sim/builtin_simulator.h"
#include "sim/member_map.h"
#include "tests/comserver/server_document.h"

namespace fenwold::testing {

class MappedNode final : public sim::Node {
 public:
  MappedNode(sim::Object inner, const sim::MemberMap& map) : inner_(std::move(inner)), map_(map) {}

  sim::Object Get(std::string_view name) const override {
    sim::Object value = inner_;
    for (const std::string& member : map_.Path(name)) value = value.Get(member);
    return Wrap(value);
  }
  std::int64_t Count() const override { return inner_.Count(); }
  sim::Object Item(Integer position) const override { return Wrap(inner_.Item(position)); }
  sim::Object Item(std::string_view name) const override { return Wrap(inner_.Item(name)); }
  std::vector<std::string> Names() const override { return inner_.Names(); }
  double GetValue(std::string_view unit) const override { return inner_.GetValue(unit); }
  bool IsKnown() const override { return inner_.IsKnown(); }
  std::string Text() const override { return inner_.Text(); }
  double Number() const override { return inner_.Number(); }
  bool Boolean() const override { return inner_.Boolean(); }
  std::vector<double> Numbers() const override { return inner_.Numbers(); }
  sim::Object As(sim::Kind kind) const override { return Wrap(inner_.As(kind)); }
  void Quit() const override { inner_.Quit(); }
  const void* Identity() const override { return inner_.node()->Identity(); }

 private:
  sim::Object Wrap(const sim::Object& value) const {
    if (value.IsEmpty()) return value;
    return sim::Object(std::make_shared<MappedNode>(value, map_));
  }

  sim::Object inner_;
  const sim::MemberMap& map_;
};

class MappedSimulator final : public sim::Simulator {
 public:
  explicit MappedSimulator(sim::MemberMap map, bool trace = false)
      : map_(std::move(map)), trace_(trace) {}

  sim::Object Open(const std::string& path) override {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    last_ = sim::OpenCaseText(ServerDocument(text.str(), path, map_), path);
    if (trace_) last_->SetTrace(true);
    return sim::Object(std::make_shared<MappedNode>(last_->Root(), map_));
  }
  std::shared_ptr<sim::BuiltinCase> LastCase() const { return last_; }
  // The case of the last Open as Open returned it (the empty reference before).
  sim::Object LastRoot() const {
    if (!last_) return sim::Object();
    return sim::Object(std::make_shared<MappedNode>(last_->Root(), map_));
  }

 private:
  sim::MemberMap map_;
  bool trace_;
  std::shared_ptr<sim::BuiltinCase> last_;
};

}  // namespace fenwold::testing

#endif  // FENWOLD_TESTS_COMSERVER_MAPPED_CASE_H_
