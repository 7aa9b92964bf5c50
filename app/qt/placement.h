#ifndef FENWOLD_APP_QT_PLACEMENT_H_
#define FENWOLD_APP_QT_PLACEMENT_H_

// A window's placement (app/shared/placement.h) in Qt's settings store.

#include "app/shared/placement.h"

class QSettings;

namespace fenwold::app {

// Reads, and writes, the four keys in the order left, top, width, height.
Placement ReadPlacement(QSettings& settings, const PlacementKeys& keys);
void WritePlacement(QSettings& settings, const PlacementKeys& keys, const Placement& placement);

}  // namespace fenwold::app

#endif  // FENWOLD_APP_QT_PLACEMENT_H_
