#include "app/frm_about.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "app/about_texts.h"
#include "app/artwork.h"
#include "app/twips.h"
#include "app/window_frame.h"

namespace fenwold::app {

namespace {
constexpr double kSmallestPointSize = 6;
}  // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmAbout");
  setWindowTitle("About Fenwold");
  UseLayoutFont(*this);
  outer_size_ = TwipsSize(*this, 4680, 3990);

  auto* Picture1 = new QLabel(this);
  Picture1->setObjectName("Picture1");
  Picture1->setGeometry(TwipsRect(*this, 360, 240, 2205, 600));
  Picture1->setPixmap(MakerLogo(Picture1->size()));

  AddLabel("lblTitl", "Fenwold version 1.9", 360, 960, 3795, 270);
  AddLabel("Label1", about::kNotice, 360, 1200, 2655, 255);
  AddLabel("Label2", "Please contact Dravik ORVEL for technical support", 360, 1680, 3615, 375);
  AddLabel("Label3", QString("Tel : ") + about::kTelephone, 360, 1920, 2775, 495);
  AddLabel("Label4", QString("Fax : ") + about::kFax, 360, 2160, 2775, 495);
  AddLabel("Label5", QString("Email : ") + about::kEmail, 360, 2400, 3255, 495);
  AddLabel("Label6", QString("Web : ") + about::kWeb, 360, 2640, 4215, 375);
  auto* title = findChild<QLabel*>("lblTitl");
  QPalette black = title->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  title->setPalette(black);

  auto* cmdOK = new QPushButton("OK", this);
  cmdOK->setObjectName("cmdOK");
  cmdOK->setGeometry(TwipsRect(*this, 1440, 3120, 1260, 345));
  cmdOK->setDefault(true);  // Enter; Escape rejects, which closes the box too
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

  setFixedSize(outer_size_);
  KeepRestored(*this);
  // The size is the outer one: once the frame is known it is taken off, and
  // the box is centred on the window that owns it.
  WhenFramed(*this, [this] { setFixedSize(outer_size_.shrunkBy(FrameMargins(*this))); });
  if (parentWidget() != nullptr) CentreWhenFramed(*this, *parentWidget());
}

// A text wider than its label's place may run on to the right margin of the
// box (as wide as the left one); one wider still is set in a smaller font,
// so that the box keeps its size and no text is cut.
void frmAbout::AddLabel(const char* name, const QString& text, double left, double top,
                        double width, double height) {
  auto* label = new QLabel(text, this);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QRect place = TwipsRect(*this, left, top, width, height);
  const int margin = place.left();
  place.setWidth(std::max(place.width(), outer_size_.width() - 2 * margin));
  QFont font = label->font();
  for (double points = font.pointSizeF();
       label->sizeHint().width() > place.width() && points > kSmallestPointSize;) {
    points -= 0.5;
    font.setPointSizeF(points);
    label->setFont(font);
  }
  label->setGeometry(place);
}

}  // namespace fenwold::app
