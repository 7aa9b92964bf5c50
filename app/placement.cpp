#include "app/placement.h"

#include <QSettings>
#include <array>
#include <charconv>
#include <cmath>

namespace fenwold::app {

namespace {

constexpr char kSection[] = "Settings";

// The key of each of the four values, and where it lives in a Placement.
struct Key {
  const char* PlacementKeys::*name;
  float Placement::*value;
};
constexpr std::array<Key, 4> kKeys = {{
    {&PlacementKeys::left, &Placement::left},
    {&PlacementKeys::top, &Placement::top},
    {&PlacementKeys::width, &Placement::width},
    {&PlacementKeys::height, &Placement::height},
}};

}  // namespace

std::string PlacementText(float value) {
  // Fixed notation without a precision is the shortest plain decimal text
  // that reads back as the same float.
  char text[64];
  const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed);
  return std::string(text, result.ptr);
}

float PlacementValue(const QString& text, float fallback) {
  bool ok = false;
  const float value = text.trimmed().toFloat(&ok);
  return ok && std::isfinite(value) ? value : fallback;
}

Placement ReadPlacement(QSettings& settings, const PlacementKeys& keys) {
  Placement placement = keys.defaults;
  settings.beginGroup(kSection);
  for (const Key& key : kKeys) {
    const char* name = keys.*key.name;
    if (settings.contains(name))
      placement.*key.value =
          PlacementValue(settings.value(name).toString(), keys.defaults.*key.value);
  }
  settings.endGroup();
  return placement;
}

void WritePlacement(QSettings& settings, const PlacementKeys& keys, const Placement& placement) {
  settings.beginGroup(kSection);
  for (const Key& key : kKeys)
    settings.setValue(keys.*key.name, QString::fromStdString(PlacementText(placement.*key.value)));
  settings.endGroup();
}

}  // namespace fenwold::app
