#include "app/placement.h"

#include <QSettings>
#include <array>
#include <charconv>
#include <cmath>

namespace fenwold::app {

namespace {

constexpr char kSection[] = "Settings";

struct Key {
  const char* name;
  float Placement::*value;
};
constexpr std::array<Key, 4> kKeys = {{
    {"MainLeft", &Placement::left},
    {"MainTop", &Placement::top},
    {"MainWidth", &Placement::width},
    {"MainHeight", &Placement::height},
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

Placement ReadPlacement(QSettings& settings) {
  Placement placement = kDefaultPlacement;
  settings.beginGroup(kSection);
  for (const Key& key : kKeys) {
    if (settings.contains(key.name))
      placement.*key.value =
          PlacementValue(settings.value(key.name).toString(), kDefaultPlacement.*key.value);
  }
  settings.endGroup();
  return placement;
}

void WritePlacement(QSettings& settings, const Placement& placement) {
  settings.beginGroup(kSection);
  for (const Key& key : kKeys)
    settings.setValue(key.name, QString::fromStdString(PlacementText(placement.*key.value)));
  settings.endGroup();
}

}  // namespace fenwold::app
