#include "datafile/print_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sim/failure.h"
#include "tests/support/memory_print_target.h"

namespace fenwold {
namespace {

constexpr Separator kJoin = Separator::kJoin;
constexpr Separator kZone = Separator::kNextZone;
constexpr Separator kEnd = Separator::kLineEnd;

// One statement (or two, for the empty-line cases) and the exact bytes and
// column they leave. Blanks are spelled out where their count matters.
struct StatementCase {
  const char* name;
  std::vector<std::vector<PrintItem>> statements;
  std::string expected;
  int column;
};

// How the statements reach PrintLine: as they are, or each item as a
// statement of its own, which must write the same bytes.
enum class Replay { kWhole, kItemByItem };

void PrintAll(PrintTarget& target, const std::vector<std::vector<PrintItem>>& statements,
              Replay replay) {
  for (const auto& s : statements) {
    if (replay == Replay::kWhole)
      PrintLine(target, s);
    else
      for (const PrintItem& item : s) PrintLine(target, {item});
  }
}

std::string Print(const std::vector<std::vector<PrintItem>>& statements, std::size_t buffer_size,
                  Replay replay) {
  MemoryPrintTarget target(buffer_size);
  PrintAll(target, statements, replay);
  return target.contents();
}

const std::string k4 = "    ", k7 = "       ", k11 = "           ", k14 = "              ";

TEST(PrintLine, ItemsSeparatorsAndZones) {
  const StatementCase cases[] = {
      // Integer: sign position, digits, one blank.
      {"integer after key",
       {{TextItem("CSM_Present = ", kJoin), IntegerItem(1, kEnd)}},
       "CSM_Present =  1 \r\n",
       0},
      {"integers",
       {{IntegerItem(12, kJoin), IntegerItem(0, kJoin), IntegerItem(-3, kJoin)}},
       " 12  0 -3 ",
       10},
      {"integer limits",
       {{IntegerItem(32767, kJoin), IntegerItem(-32768, kJoin)}},
       " 32767 -32768 ",
       14},
      {"negative real", {{TextItem("x", kJoin), RealItem(-0.25, kJoin)}}, "x-.25 ", 6},
      // Texts: exactly their bytes; the empty text writes nothing.
      {"empty text", {{TextItem("", kJoin), TextItem("a", kJoin), TextItem("", kJoin)}}, "a", 1},
      // Next zone: up to the next multiple of 14.
      {"real 1000 then zone",
       {{TextItem("CSM_FlowConv    = ", kJoin), RealItem(1000, kZone),
         TextItem(" ;      ; (Mol/s)", kEnd)}},
       "CSM_FlowConv    =  1000 " + k4 + " ;      ; (Mol/s)\r\n",
       0},
      {"real 1 then zone",
       {{TextItem("CSM_FlowConv    = ", kJoin), RealItem(1, kZone), TextItem(";", kJoin)}},
       "CSM_FlowConv    =  1 " + k7 + ";",
       29},
      {"zone after 24",
       {{TextItem(std::string_view("CSM_StgByStgLVEntropy = "), kZone)}},
       "CSM_StgByStgLVEntropy = " + k4,
       28},
      {"zone after 27",
       {{TextItem("CSM_StgByStgLVMoleMass  =  ", kZone)}},
       "CSM_StgByStgLVMoleMass  =   ",
       28},
      {"zone after 17",
       {{TextItem("CSM_PPDataPres = ", kZone), IntegerItem(0, kEnd)}},
       "CSM_PPDataPres = " + k11 + " 0 \r\n",
       0},
      // At the exact start of a zone a full zone is written, so items never touch.
      {"zone at 14", {{TextItem("abcdefghijklmn", kZone)}}, "abcdefghijklmn" + k14, 28},
      {"zone at 42",
       {{TextItem("abcdefghijklmnopqrstuvwxyz0123456789ABCDEF", kZone), TextItem("|", kJoin)}},
       "abcdefghijklmnopqrstuvwxyz0123456789ABCDEF" + k14 + "|",
       57},
      {"zone at 0", {{TextItem("", kZone)}}, k14, 14},
      // Line end: CR LF and column 0; a line left open continues.
      {"open line continues",
       {{TextItem("a", kJoin), IntegerItem(5, kJoin)}, {TextItem("b", kZone), TextItem("c", kEnd)}},
       "a 5 b" + std::string(9, ' ') + "c\r\n",
       0},
      // The empty-line statement: after an open line one empty line, after a
      // finished line two.
      {"empty after open line",
       {{TextItem("open", kJoin)}, {TextItem("\r", kJoin), TextItem("\n", kEnd)}},
       "open\r\n\r\n",
       0},
      {"empty after finished line",
       {{TextItem("done", kEnd)}, {TextItem("\r", kJoin), TextItem("\n", kEnd)}},
       "done\r\n\r\n\r\n",
       0},
  };
  for (const StatementCase& c : cases) {
    for (Replay replay : {Replay::kWhole, Replay::kItemByItem}) {
      MemoryPrintTarget target;
      PrintAll(target, c.statements, replay);
      EXPECT_EQ(target.contents(), c.expected) << c.name;
      EXPECT_EQ(target.column(), c.column) << c.name;
    }
  }
}

TEST(PrintLine, OneStatementOfManyItems) {
  MemoryPrintTarget target;
  PrintLine(target, {TextItem("CSM_StageComposition = ", kJoin), IntegerItem(1, kJoin),
                     TextItem(" ,   ", kJoin), IntegerItem(2, kJoin), TextItem(" ,   ", kJoin),
                     RealItem(0.5, kZone), TextItem(" ,   ", kJoin), RealItem(1e-5, kEnd)});
  // Key [23], " 1 " to 26, " ,   " to 31, " 2 " to 34, " ,   " to 39, " .5 " to 43,
  // zone to 56, then the last separator text and the vapour fraction.
  EXPECT_EQ(target.contents(), "CSM_StageComposition =  1  ,    2  ,    .5 " +
                                   std::string(13, ' ') + " ,    1E-05 \r\n");
}

// Every integer, of every length and sign, in its print form: sign position,
// the digits of its magnitude, one blank.
TEST(PrintLine, EveryIntegerInPrintForm) {
  for (int value = -32768; value <= 32767; ++value) {
    MemoryPrintTarget target(64);
    PrintLine(target, {IntegerItem(static_cast<Integer>(value), kJoin)});
    const std::string magnitude = std::to_string(value < 0 ? -value : value);
    ASSERT_EQ(target.contents(), (value < 0 ? "-" : " ") + magnitude + " ") << value;
  }
}

// The bytes do not depend on where the buffer happens to be flushed, nor on
// whether a statement comes whole or item by item, with texts of every length
// in the middle of a line.
TEST(PrintLine, SmallBuffersGiveTheSameBytes) {
  std::vector<std::vector<PrintItem>> statements;
  const std::string long_text(300, 'x'), middle_text(45, 'y');
  for (int i = 0; i < 200; ++i) {
    statements.push_back({TextItem("key = ", kJoin), IntegerItem(static_cast<Integer>(i), kJoin),
                          TextItem(i % 3 == 0 ? std::string_view(middle_text) : ",", kZone),
                          RealItem(i / 7.0, kZone), RealItem(-i * 1e13, kEnd)});
    if (i % 50 == 0) statements.push_back({TextItem(long_text, kJoin), TextItem("z", kEnd)});
  }
  const std::string reference = Print(statements, 1 << 20, Replay::kItemByItem);
  std::size_t lines = 0;
  for (std::size_t at = 0; (at = reference.find("\r\n", at)) != std::string::npos; at += 2) ++lines;
  EXPECT_EQ(lines, 204u);
  EXPECT_EQ(reference.substr(0, 90), "key =  0 " + middle_text + std::string(2, ' ') + " 0 " +
                                         std::string(11, ' ') + " 0 \r\n" +
                                         long_text.substr(0, 15));
  for (std::size_t size : {1, 64, 100, 4096, 1 << 20}) {
    for (Replay replay : {Replay::kWhole, Replay::kItemByItem}) {
      EXPECT_EQ(Print(statements, size, replay), reference) << "buffer " << size;
    }
  }
}

// A sink that takes `room` bytes and then fails as a full disk does.
class FullSink : public PrintTarget {
 public:
  explicit FullSink(std::size_t room) : PrintTarget(64), room_(room) {}
  std::string written;

 protected:
  void WriteToSink(std::string_view bytes) override {
    if (bytes.size() > room_) throw Failure("No space left on device");
    room_ -= bytes.size();
    written.append(bytes);
  }

 private:
  std::size_t room_;
};

TEST(PrintLine, SinkFailureReachesTheCaller) {
  FullSink target(100);
  EXPECT_THROW(
      {
        for (int i = 0; i < 100; ++i) PrintLine(target, {TextItem("0123456789", kEnd)});
      },
      Failure);
  EXPECT_LE(target.written.size(), 100u);
  EXPECT_EQ(target.written.substr(0, 12), "0123456789\r\n");
}

}  // namespace
}  // namespace fenwold
