#ifndef FENWOLD_APP_FRM_ABOUT_H_
#define FENWOLD_APP_FRM_ABOUT_H_

// The About box: fixed texts, the maker's logo and OK. OK is both the default
// and the cancel button, so Enter and Escape close the box as OK does. The
// box has no state; the main window shows it modally.

#include <QDialog>
#include <QSize>

namespace fenwold::app {

class frmAbout : public QDialog {
  Q_OBJECT

 public:
  explicit frmAbout(QWidget* parent = nullptr);

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void AddLabel(const char* name, const QString& text, double left, double top, double width,
                double height);

  QSize outer_size_;  // the window's size with its frame
};

}  // namespace fenwold::app

#endif  // FENWOLD_APP_FRM_ABOUT_H_
