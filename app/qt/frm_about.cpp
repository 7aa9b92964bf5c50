#include "app/qt/frm_about.h"

#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "app/qt/artwork.h"
#include "app/qt/twips.h"
#include "app/qt/window_frame.h"
#include "app/shared/about_box.h"
#include "app/shared/texts.h"

namespace fenwold::app {

namespace {
constexpr double kSmallestPointSize = 6;
}  // namespace

QRect frmAbout::Place(const TwipsBox& twips) const { return TwipsRect(*this, twips); }

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("frmAbout");
  setWindowTitle(about::kCaption);
  UseLayoutFont(*this);
  outer_size_ = TwipsSize(*this, about::kOuterWidth, about::kOuterHeight);

  auto* Picture1 = new QLabel(this);
  Picture1->setObjectName("Picture1");
  Picture1->setGeometry(Place(about::kPicture1));
  Picture1->setPixmap(MakerLogo(Picture1->size()));

  for (const about::Label& label : about::Labels())
    AddLabel(label.name, QString::fromStdString(label.text), label.place);
  auto* title = findChild<QLabel*>("lblTitl");
  QPalette black = title->palette();
  black.setColor(QPalette::WindowText, Qt::black);
  title->setPalette(black);

  auto* cmdOK = new QPushButton(texts::kOk, this);
  cmdOK->setObjectName(about::kOkName);
  cmdOK->setGeometry(Place(about::kOkPlace));
  cmdOK->setDefault(true);  // Enter; Escape rejects, which closes the box too
  connect(cmdOK, &QPushButton::clicked, this, &QDialog::accept);

  // The size is the outer one: the frame the box is expected to get is taken
  // off before it is shown, so that every box has the same size whenever the
  // window system reports its frame; once it does, the frame it reports is
  // taken off instead. The box is centred on the window that owns it.
  setFixedSize(outer_size_.shrunkBy(ExpectedFrame(parentWidget())));
  KeepRestored(*this);
  WhenFramed(*this, [this] { setFixedSize(outer_size_.shrunkBy(FrameMargins(*this))); });
  if (parentWidget() != nullptr) CentreWhenFramed(*this, *parentWidget());
}

// A text wider than its label's place may run on to the right margin of the
// box (as wide as the left one); one wider still is set in a smaller font,
// so that the box keeps its size and no text is cut.
void frmAbout::AddLabel(const char* name, const QString& text, const TwipsBox& twips) {
  auto* label = new QLabel(text, this);
  label->setObjectName(name);
  label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  QRect place = Place(twips);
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
