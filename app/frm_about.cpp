#include "app/frm_about.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "app/about_texts.h"
#include "app/artwork.h"
#include "app/twips.h"

namespace fenwold::app {

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmAbout");
  setWindowTitle("About Fenwold");
  UseLayoutFont(*this);
  // The size is that of the window with its frame; showEvent takes the frame
  // off once the window system has reported it.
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

  // A text wider than its label's place (a long contact value) widens the
  // label, and the box keeps the left margin on its right too.
  const int margin = TwipsSize(*this, 360, 0).width();
  for (const QLabel* label : findChildren<QLabel*>())
    outer_size_.setWidth(std::max(outer_size_.width(), label->geometry().right() + 1 + margin));
  setFixedSize(outer_size_);
}

void frmAbout::AddLabel(const char* name, const QString& text, double left, double top,
                        double width, double height) {
  auto* label = new QLabel(text, this);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QRect place = TwipsRect(*this, left, top, width, height);
  place.setWidth(std::max(place.width(), label->sizeHint().width()));
  label->setGeometry(place);
}

void frmAbout::showEvent(QShowEvent* event) {
  const QSize frame = frameGeometry().size() - size();
  if (!frame.isNull()) setFixedSize(outer_size_ - frame);
  QDialog::showEvent(event);
}

}  // namespace fenwold::app
