/*
 * Stores a window's placement as text values under the settings section: ReadPlacement starts from
 * the keys' defaults and replaces only the keys found in the store, and WritePlacement writes
 * every key.
 */
#include "app/qt/placement.h"

#include <QSettings>

namespace fenwold::app {

Placement ReadPlacement(QSettings& settings, const PlacementKeys& keys) {
  Placement placement = keys.defaults;
  settings.beginGroup(kSettingsSection);
  for (const PlacementKey& key : KeysInOrder(keys)) {
    // A key missing from the store keeps its default. PlacementValue turns a stored text into a
    // value and is also given that key's default.
    if (settings.contains(key.name))
      placement.*key.value = PlacementValue(settings.value(key.name).toString().toStdString(),
                                            keys.defaults.*key.value);
  }
  settings.endGroup();
  return placement;
}

void WritePlacement(QSettings& settings, const PlacementKeys& keys, const Placement& placement) {
  settings.beginGroup(kSettingsSection);
  for (const PlacementKey& key : KeysInOrder(keys))
    settings.setValue(key.name, QString::fromStdString(PlacementText(placement.*key.value)));
  settings.endGroup();
}

}  // namespace fenwold::app
