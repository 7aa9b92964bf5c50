#ifndef FENWOLD_APP_QT_PICTURE_LAYOUT_H_
#define FENWOLD_APP_QT_PICTURE_LAYOUT_H_

// A widget laid out afresh for a picture, and put back as it was after.
//
// While a PictureLayout lives, every scroll area in the widget (the widget
// itself included) shows its content whole: no scroll bars, and never smaller
// than the content's minimum size. minimum() is then the smallest size at
// which nothing in the widget is cut or scrolled, and LayOut lays the widget
// out at a size. When it ends, the widget's size, the sizes of its splitters,
// each scroll area's bars and scroll position are as they were, and the
// layouts it disturbed have settled: the widget is at once as it was.

#include <QList>
#include <QPoint>
#include <QSize>
#include <vector>

class QScrollArea;
class QSplitter;
class QWidget;

namespace fenwold::app {

class PictureLayout {
 public:
  explicit PictureLayout(QWidget& widget);
  ~PictureLayout();
  PictureLayout(const PictureLayout&) = delete;
  PictureLayout& operator=(const PictureLayout&) = delete;

  // The smallest size of the widget with every scroll area's content whole.
  QSize minimum() const;
  // Lays the widget out at `size`, its layouts settled.
  void LayOut(QSize size);

 private:
  std::vector<QSize> Viewports() const;

  struct Scrolled {
    QScrollArea* area;
    QSize minimum;
    Qt::ScrollBarPolicy across, down;
    QPoint position;
  };
  struct Split {
    QSplitter* splitter;
    QList<int> sizes;
  };

  QWidget& widget_;
  QSize size_;
  std::vector<Scrolled> scrolled_;
  std::vector<Split> splits_;
};

}  // namespace fenwold::app

#endif  // FENWOLD_APP_QT_PICTURE_LAYOUT_H_
