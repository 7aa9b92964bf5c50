// What both window programs show alike: message texts with the window
// system's line breaks, the halves of a file filter, the About box's labels.
#include <gtest/gtest.h>

#include <string>

#include "app/shared/about_box.h"
#include "app/shared/display_text.h"
#include "convert/messages.h"

namespace fenwold::app {
namespace {

TEST(DisplayTextTest, EachCarriageReturnIsOneLineBreak) {
  const struct {
    const char* text;
    const char* lf;
    const char* crlf;
  } cases[] = {
      {"one line", "one line", "one line"},
      {"a\rb", "a\nb", "a\r\nb"},
      {"a\r\nb", "a\nb", "a\r\nb"},  // a pair is one break, not two
      {"a\r\rb", "a\n\nb", "a\r\n\r\nb"},
      {"ends\r", "ends\n", "ends\r\n"},
      {"\rstarts", "\nstarts", "\r\nstarts"},
      {"a\nb", "a\nb", "a\nb"},  // a line feed alone is left as it is
      {"", "", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.text)));
    EXPECT_EQ(WithLineBreaks(c.text, "\n"), c.lf);
    EXPECT_EQ(WithLineBreaks(c.text, "\r\n"), c.crlf);
  }
}

TEST(DisplayTextTest, FilterHalves) {
  const FilterParts hsc = SplitFilter(messages::kCaseFilter);
  EXPECT_EQ(hsc.description, "HYSYS Simulation (*.hsc)");
  EXPECT_EQ(hsc.pattern, "*.hsc");
  const FilterParts trn = SplitFilter("TARNO File (*.trn)|*.trn");
  EXPECT_EQ(trn.description, "TARNO File (*.trn)");
  EXPECT_EQ(trn.pattern, "*.trn");
  const FilterParts bare = SplitFilter("All files");
  EXPECT_EQ(bare.description, "All files");
  EXPECT_EQ(bare.pattern, "");
}

// The labels every front end builds, top to bottom, each inside the box.
TEST(AboutBoxTest, LabelsInOrderWithinTheBox) {
  const auto labels = about::Labels();
  const struct {
    const char* name;
    std::string text;
  } expected[] = {
      {"lblTitl", "Fenwold version 1.9"},
      {"Label1", about::kNotice},
      {"Label2", "Please contact Dravik ORVEL for technical support"},
      {"Label3", std::string("Tel : ") + about::kTelephone},
      {"Label4", std::string("Fax : ") + about::kFax},
      {"Label5", std::string("Email : ") + about::kEmail},
      {"Label6", std::string("Web : ") + about::kWeb},
  };
  ASSERT_EQ(labels.size(), std::size(expected));
  double top = about::kPicture1.top;
  for (std::size_t i = 0; i < labels.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    EXPECT_STREQ(labels[i].name, expected[i].name);
    EXPECT_EQ(labels[i].text, expected[i].text);
    EXPECT_GT(labels[i].place.top, top);
    top = labels[i].place.top;
    EXPECT_LE(labels[i].place.left + labels[i].place.width, about::kOuterWidth);
  }
  EXPECT_GT(about::kOkPlace.top, top);
}

}  // namespace
}  // namespace fenwold::app
