/*
 * Builds the About box's seven labels, top to bottom, each a name, UTF-8 text and place in twips.
 * The title's version is joined at compile time, while each contact line appends its build-time
 * value to a prefix at run time.
 */
#include "app/shared/about_box.h"

#include "fenwold_version.h"

namespace fenwold::app::about {

std::array<Label, 7> Labels() {
  return {{
      {"lblTitl", "Fenwold version " FENWOLD_VERSION, {360, 960, 3795, 270}},
      {"Label1", kNotice, {360, 1200, 2655, 255}},
      {"Label2", "Please contact Dravik ORVEL for technical support", {360, 1680, 3615, 375}},
      {"Label3", std::string("Tel : ") + kTelephone, {360, 1920, 2775, 495}},
      {"Label4", std::string("Fax : ") + kFax, {360, 2160, 2775, 495}},
      {"Label5", std::string("Email : ") + kEmail, {360, 2400, 3255, 495}},
      {"Label6", std::string("Web : ") + kWeb, {360, 2640, 4215, 375}},
  }};
}

}  // namespace fenwold::app::about
