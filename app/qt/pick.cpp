#include "app/qt/pick.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <string>
#include <vector>

#include "app/qt/twips.h"
#include "app/qt/window_frame.h"
#include "app/shared/pick_layout.h"
#include "app/shared/pick_result.h"
#include "app/shared/texts.h"

namespace fenwold::app {

pick::pick(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
  setObjectName("pick");
  setWindowTitle(texts::kPickCaption);
  UseLayoutFont(*this);
  setFixedSize(TwipsSize(*this, pick_layout::kClient.width, pick_layout::kClient.height));

  Frame1 = new QGroupBox(texts::kPickFrame, this);
  Frame1->setObjectName("Frame1");
  Frame1->setGeometry(TwipsRect(*this, pick_layout::kFrame1));

  Label1 = new QLabel(texts::kPickLabel, Frame1);
  Label1->setObjectName("Label1");
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->setGeometry(TwipsRect(*this, pick_layout::kLabel1));  // within Frame1

  // Over the frame, in front of it: a sibling created after the frame.
  sel_list = new QComboBox(this);
  sel_list->setObjectName("sel_list");
  sel_list->setEditable(true);
  sel_list->setInsertPolicy(QComboBox::NoInsert);  // typing never adds an entry
  sel_list->setCompleter(nullptr);                 // a plain text field
  sel_list->setGeometry(TwipsRect(*this, pick_layout::kSelList));
  connect(sel_list->lineEdit(), &QLineEdit::textEdited, this, [this] { typed_ = true; });
  // Only the user's pick from the list (mouse, arrow keys, wheel) selects an
  // entry. When the field's editing finishes (focus leaves it, or Enter), the
  // combo box also makes the entry that matches the typed text current and
  // reports it as picked; that is no selection, as the text field is not used.
  // (The combo box takes the focus and the keys and hands them to its field.)
  sel_list->installEventFilter(this);
  sel_list->lineEdit()->installEventFilter(this);
  connect(sel_list, &QComboBox::activated, this, [this](int position) {
    if (finishing_) return;
    // Picking the entry that was already current shows its text again.
    typed_ = false;
    sel_list->setEditText(sel_list->itemText(position));
  });

  okbt = new QPushButton(texts::kOk, this);
  okbt->setObjectName("okbt");
  okbt->setAutoDefault(false);
  okbt->setDefault(false);
  okbt->setGeometry(TwipsRect(*this, pick_layout::kOkbt));
  connect(okbt, &QPushButton::clicked, this, &pick::OnOk);
  okbt->installEventFilter(this);  // Enter on the focused button presses it

  setTabOrder(sel_list, okbt);
  sel_list->setFocus();
  KeepRestored(*this);
}

namespace {

bool IsEnter(const QEvent& event) {
  if (event.type() != QEvent::KeyPress) return false;
  const int key = static_cast<const QKeyEvent&>(event).key();
  return key == Qt::Key_Return || key == Qt::Key_Enter;
}

// The events on which a text field ends its editing.
bool FinishesEditing(const QEvent& event) {
  return event.type() == QEvent::FocusOut || IsEnter(event);
}

}  // namespace

// A push button that has the focus is pressed by Enter as by Space, even
// when it is not the default button.
bool pick::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == sel_list || watched == sel_list->lineEdit()) && FinishesEditing(*event)) {
    finishing_ = true;  // until the event has been handled
    QMetaObject::invokeMethod(
        this, [this] { finishing_ = false; }, Qt::QueuedConnection);
  }
  if (watched == okbt && IsEnter(*event)) {
    okbt->click();
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void pick::AddEntry(const QString& name) {
  // The first entry added to an empty combo box would become current and
  // fill the text field; the field stays as it was.
  const int position = sel_list->currentIndex();
  const QString text = sel_list->currentText();
  sel_list->addItem(name);
  sel_list->setCurrentIndex(position);
  sel_list->setEditText(text);
}

int pick::SelectedPosition() const { return typed_ ? -1 : sel_list->currentIndex(); }

void pick::OnOk() {
  std::vector<std::string> entries;
  for (int k = 0; k < sel_list->count(); ++k)
    entries.push_back(sel_list->itemText(k).toStdString());
  selected_name_ = QString::fromStdString(
      PickedName(entries, SelectedPosition(), sel_list->currentText().toStdString()));
  accept();
}

}  // namespace fenwold::app
