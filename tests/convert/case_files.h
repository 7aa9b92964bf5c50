#ifndef FENWOLD_TESTS_CONVERT_CASE_FILES_H_
#define FENWOLD_TESTS_CONVERT_CASE_FILES_H_

// Case documents for the conversion tests: the small column fixture, patched
// per test and written to a fresh folder of the test.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "sim/utf8_path.h"
#include "tests/test_paths.h"

namespace fenwold::testing {

// The small column: T-1, a 2-stage "Distillation" of Propane and n-Butane with
// a material feed "Feed" and an energy feed "Q-in" on stage 1 (0-based), the
// vapour product "Top" drawn from stage 0 and the liquid product "Bottom" from
// stage 1; and a heater E-1.
inline nlohmann::json SmallColumn() {
  std::ifstream in(std::string(TestDataFolder()) + "/convert/small_column.hsc");
  return nlohmann::json::parse(in);
}

// The small column with a second column, "T-2", after the heater: a copy of
// T-1 that is not converged.
inline nlohmann::json TwoColumns() {
  nlohmann::json doc = SmallColumn();
  nlohmann::json t2 = doc["/Flowsheet/Operations/0"_json_pointer];
  t2["name"] = "T-2";
  t2["IsValid"] = false;
  doc["/Flowsheet/Operations"_json_pointer].push_back(t2);
  return doc;
}

// `doc` with the collection at `pointer` giving only `count` as its Count; its
// members move to a member beside it, "<name>Members", and every $ref follows
// them there.
inline nlohmann::json CountOnly(const nlohmann::json& doc, const std::string& pointer, long count) {
  const std::string moved = pointer + "Members";
  std::string text = doc.dump();
  for (std::size_t at = 0; (at = text.find("\"" + pointer + "/", at)) != std::string::npos;)
    text.replace(at + 1, pointer.size(), moved);
  nlohmann::json result = nlohmann::json::parse(text);
  const nlohmann::json::json_pointer from(pointer), to(moved);
  result[to] = result[from];
  result[from] = {{"$count", count}};
  return result;
}

// A folder of its own for the running test, emptied first; its path holds
// no full stop of its own, so the ".TRN" rule can be seen.
inline std::filesystem::path TestFolder() {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string name = std::string(info->test_suite_name()) + "_" + info->name();
  for (char& c : name)
    if (c == '/' || c == '.') c = '_';
  const std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) / name;
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// Writes `doc` as `name` (UTF-8) in `folder`; returns the file's path in UTF-8.
inline std::string WriteCase(const std::filesystem::path& folder, const std::string& name,
                             const nlohmann::json& doc) {
  const std::filesystem::path path = folder / PathFromUtf8(name);
  std::ofstream(path, std::ios::binary) << doc.dump(1);
  return Utf8FromPath(path);
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace fenwold::testing

#endif  // FENWOLD_TESTS_CONVERT_CASE_FILES_H_
