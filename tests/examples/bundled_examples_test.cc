// The bundled examples are exactly what the generator writes, and the
// built-in simulator opens each of them as a valid case.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "examples/casegen.h"
#include "sim/builtin_simulator.h"
#include "tests/test_paths.h"

namespace fenwold::casegen {
namespace {

// The file is read as raw bytes; a path that cannot be opened gives an empty string, which the
// first test reports as missing or empty.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

TEST(BundledExamples, AreTheGeneratorsOutputByteForByte) {
  for (const std::string& name : ExampleNames()) {
    const std::string path = std::string(testing::ExamplesFolder()) + "/" + name + ".hsc";
    const std::string committed = ReadFile(path);
    ASSERT_FALSE(committed.empty()) << path << " is missing or empty";
    // The comparison is byte for byte, so any difference in line ends or number format between the
    // committed file and the generator's text fails here.
    EXPECT_TRUE(committed == MakeCaseText(Example(name)))
        << path << " differs from the generator's output; regenerate it (examples/README.md)";
  }
}

TEST(BundledExamples, OpenAsValidCasesWithAConvertibleColumn) {
  for (const std::string& name : ExampleNames()) {
    const std::string path = std::string(testing::ExamplesFolder()) + "/" + name + ".hsc";
    sim::BuiltinSimulator simulator;
    const sim::Object root = simulator.Open(path).As(sim::Kind::kCase);
    EXPECT_EQ(root.Get("CaseTitle").Text(), Example(name).title) << name;
    EXPECT_NE(root.Get("CaseValid").Number(), 0) << name;
    const sim::Object ops = root.Get("Flowsheet").Get("Operations");
    int columns = 0;
    // Only the three type names checked below count as columns; each must be valid and must
    // convert to a column operation, and their number must equal the columns in the example's
    // design.
    for (std::int64_t k = 0; k < ops.Count(); ++k) {
      const sim::Object op = ops.Item(static_cast<Integer>(k));
      const std::string type = op.Get("VisibleTypeName").Text();
      if (type == "Distillation" || type == "Refluxed Absorber" || type == "Column Sub-Flowsheet") {
        ++columns;
        EXPECT_TRUE(op.Get("IsValid").Boolean()) << name;
        // The converted object is dropped; the call is made only for the conversion itself.
        op.As(sim::Kind::kColumnOperation);
      }
    }
    EXPECT_EQ(columns, static_cast<int>(Example(name).columns.size())) << name;
  }
}

}  // namespace
}  // namespace fenwold::casegen
