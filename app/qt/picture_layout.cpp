#include "app/qt/picture_layout.h"

#include <QCoreApplication>
#include <QEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QSplitter>
#include <QWidget>

namespace fenwold::app {

namespace {

// The smallest size a layout gives `widget`: its minimum size where one is
// set, else the minimum its contents ask for.
QSize LeastSize(const QWidget& widget) {
  const QSize hint = widget.minimumSizeHint();
  return QSize(widget.minimumWidth() > 0 ? widget.minimumWidth() : hint.width(),
               widget.minimumHeight() > 0 ? widget.minimumHeight() : hint.height())
      .expandedTo(QSize(0, 0));
}

// `widget` and every widget in it of type T.
template <typename T>
QList<T*> ThisAndWithin(QWidget& widget) {
  QList<T*> found = widget.findChildren<T*>();
  if (auto* self = qobject_cast<T*>(&widget)) found.prepend(self);
  return found;
}

// Bars shown or hidden settle in a pass or two; a bound keeps two that
// undo each other from doing so for ever.
constexpr int kMostPasses = 4;

// Handles the layout requests waiting, and with them the ones they post.
void SettleLayouts() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest); }

}  // namespace

PictureLayout::PictureLayout(QWidget& widget) : widget_(widget), size_(widget.size()) {
  for (QSplitter* splitter : ThisAndWithin<QSplitter>(widget))
    splits_.push_back({splitter, splitter->sizes()});
  for (QScrollArea* area : ThisAndWithin<QScrollArea>(widget)) {
    scrolled_.push_back(
        {area, area->minimumSize(), area->horizontalScrollBarPolicy(),
         area->verticalScrollBarPolicy(),
         QPoint(area->horizontalScrollBar()->value(), area->verticalScrollBar()->value())});
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    if (const QWidget* content = area->widget()) {
      const int frame = 2 * area->frameWidth();
      area->setMinimumSize(LeastSize(*content) + QSize(frame, frame));
    }
  }
  // A splitter takes in its parts' new minimum sizes when it handles the
  // layout request they post, and a splitter within another passes them on
  // in the same way: minimum() asks only once they have.
  SettleLayouts();
}

PictureLayout::~PictureLayout() {
  for (const Scrolled& s : scrolled_) {
    s.area->setMinimumSize(s.minimum);
    s.area->setHorizontalScrollBarPolicy(s.across);
    s.area->setVerticalScrollBarPolicy(s.down);
  }
  widget_.resize(size_);
  for (const Split& s : splits_) s.splitter->setSizes(s.sizes);  // as the user left them
  // A scroll area shows or hides its bars in a call it queues to itself when
  // their range changes, and a bar shown or hidden resizes the viewport,
  // which may change the other bar's range. Those calls and the layouts they
  // disturb are done (until no viewport changes) before the scroll positions
  // go back, so that the view is as it was at once, each position within its
  // bar's range.
  for (int pass = 0; pass < kMostPasses; ++pass) {
    const std::vector<QSize> viewports = Viewports();
    SettleLayouts();
    for (const Scrolled& s : scrolled_)
      QCoreApplication::sendPostedEvents(s.area, QEvent::MetaCall);
    if (Viewports() == viewports) break;
  }
  for (const Scrolled& s : scrolled_) {
    s.area->horizontalScrollBar()->setValue(s.position.x());
    s.area->verticalScrollBar()->setValue(s.position.y());
  }
}

std::vector<QSize> PictureLayout::Viewports() const {
  std::vector<QSize> sizes;
  for (const Scrolled& s : scrolled_) sizes.push_back(s.area->viewport()->size());
  return sizes;
}

QSize PictureLayout::minimum() const { return LeastSize(widget_); }

void PictureLayout::LayOut(QSize size) {
  widget_.resize(size);
  SettleLayouts();
}

}  // namespace fenwold::app
