#ifndef FENWOLD_APP_QT_MARK_KEY_H_
#define FENWOLD_APP_QT_MARK_KEY_H_

// The key of the profile charts' marks: each kind's shape, drawn as on the
// charts (chart/marks.h), beside its name, in one row under the charts.

#include <QWidget>

namespace fenwold::app {

class MarkKey : public QWidget {
  Q_OBJECT

 public:
  explicit MarkKey(QWidget* parent = nullptr);
};

}  // namespace fenwold::app

#endif  // FENWOLD_APP_QT_MARK_KEY_H_
