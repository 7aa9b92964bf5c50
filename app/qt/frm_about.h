#ifndef FENWOLD_APP_QT_FRM_ABOUT_H_
#define FENWOLD_APP_QT_FRM_ABOUT_H_

// The About box: fixed texts, the maker's logo and OK. OK is both the default
// and the cancel button, so Enter and Escape close the box as OK does. The
// box has no state; the main window shows it modally, and it is centred on
// the main window. Its size (4680 x 3990 twips) is the outer one, frame and
// title bar included; it has no minimize or maximize button, and a window
// manager that minimizes it anyway sees it restored at once.

#include <QDialog>
#include <QSize>

#include "app/shared/about_box.h"

namespace fenwold::app {

class frmAbout : public QDialog {
  Q_OBJECT

 public:
  explicit frmAbout(QWidget* parent = nullptr);

 private:
  QRect Place(const TwipsBox& twips) const;
  void AddLabel(const char* name, const QString& text, const TwipsBox& twips);

  QSize outer_size_;  // the box's size with its frame
};

}  // namespace fenwold::app

#endif  // FENWOLD_APP_QT_FRM_ABOUT_H_
