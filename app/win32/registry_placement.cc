/*
 * Keeps a window's placement as text values under one per-user registry key, both ways through
 * SettingsKeyPath and KeysInOrder. Reading starts from the defaults and replaces only the values
 * read as text; writing creates the key if needed.
 */
#include "app/win32/registry_placement.h"

#include <windows.h>

#include <optional>

#include "app/shared/program.h"
#include "app/win32/wide.h"

namespace fenwold::app::win32 {

namespace {

// The text of value `name` of `key`, or nothing when it is missing or not
// text. RegGetValueW ends what it returns with a null character.
std::optional<std::wstring> ReadText(HKEY key, const wchar_t* name) {
  // A first call with no buffer gives the size in bytes; RRF_RT_REG_SZ makes a value of any other
  // type fail here.
  DWORD bytes = 0;
  if (RegGetValueW(key, nullptr, name, RRF_RT_REG_SZ, nullptr, nullptr, &bytes) != ERROR_SUCCESS)
    return std::nullopt;
  std::wstring text(bytes / sizeof(wchar_t) + 1, L'\0');
  bytes = static_cast<DWORD>(text.size() * sizeof(wchar_t));
  if (RegGetValueW(key, nullptr, name, RRF_RT_REG_SZ, nullptr, text.data(), &bytes) !=
      ERROR_SUCCESS)
    return std::nullopt;
  // Cuts the string at its first null, dropping the terminator and the spare character.
  text.resize(wcsnlen(text.c_str(), text.size()));
  return text;
}

}  // namespace

std::wstring SettingsKeyPath() {
  return L"Software\\" + Wide(kProgramTitle) + L"\\" + Wide(kSettingsSection);
}

Placement ReadPlacement(const PlacementKeys& keys) {
  Placement placement = keys.defaults;
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, SettingsKeyPath().c_str(), 0, KEY_QUERY_VALUE, &key) !=
      ERROR_SUCCESS)
    return placement;
  for (const PlacementKey& entry : KeysInOrder(keys)) {
    if (const std::optional<std::wstring> text = ReadText(key, Wide(entry.name).c_str()))
      placement.*entry.value = PlacementValue(Utf8(*text), keys.defaults.*entry.value);
  }
  RegCloseKey(key);
  return placement;
}

void WritePlacement(const PlacementKeys& keys, const Placement& placement) {
  HKEY key = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, SettingsKeyPath().c_str(), 0, nullptr, 0, KEY_SET_VALUE,
                      nullptr, &key, nullptr) != ERROR_SUCCESS)
    return;
  for (const PlacementKey& entry : KeysInOrder(keys)) {
    const std::wstring text = Wide(PlacementText(placement.*entry.value));
    // The size counts the terminating null, as REG_SZ expects.
    RegSetValueExW(key, Wide(entry.name).c_str(), 0, REG_SZ,
                   reinterpret_cast<const BYTE*>(text.c_str()),
                   static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  }
  RegCloseKey(key);
}

}  // namespace fenwold::app::win32
