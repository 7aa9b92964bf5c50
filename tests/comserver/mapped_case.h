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
#include "tests/support/forwarding_node.h"
#include "tests/support/probed_case.h"

namespace fenwold::testing {

class MappedNode final : public ForwardingNode {
 public:
  MappedNode(sim::Object inner, const sim::MemberMap& map)
      : ForwardingNode(std::move(inner)), map_(map) {}

  sim::Object Get(std::string_view name) const override {
    sim::Object value = inner();
    for (const std::string& member : map_.Candidates(name).front()) value = value.Get(member);
    return Wrap(value);
  }
  bool Knows(std::string_view name) const override {
    const sim::MemberPath& path = map_.Candidates(name).front();
    sim::Object value = inner();
    for (std::size_t i = 0; i + 1 < path.size(); ++i) value = value.Get(path[i]);
    return value.Knows(path.back());
  }

 private:
  sim::Object Wrap(sim::Object value) const override {
    if (value.IsEmpty()) return value;
    return sim::Object(std::make_shared<MappedNode>(std::move(value), map_));
  }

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
    last_ = std::make_shared<ProbedCase>(
        sim::OpenCaseText(ServerDocument(text.str(), path, map_), path)->Root());
    if (trace_) last_->SetTrace(true);
    return sim::Object(std::make_shared<MappedNode>(last_->Root(), map_));
  }
  std::shared_ptr<ProbedCase> LastCase() const { return last_; }
  // The case of the last Open as Open returned it (the empty reference before).
  sim::Object LastRoot() const {
    if (!last_) return sim::Object();
    return sim::Object(std::make_shared<MappedNode>(last_->Root(), map_));
  }

 private:
  sim::MemberMap map_;
  bool trace_;
  std::shared_ptr<ProbedCase> last_;
};

}  // namespace fenwold::testing

#endif  // FENWOLD_TESTS_COMSERVER_MAPPED_CASE_H_
