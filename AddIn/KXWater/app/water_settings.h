// Kxwater.ini, the water add-in's settings file in the system folder's Custom folder, and the
// main settings file it is found through (kept at load; empty without Tarvo.arx, and then every
// value reads empty).
#pragma once

#include "host/base/text.h"

#include <string>

namespace kxwater {

// The sections of the flag marks and of the route dimensions.
inline constexpr wchar_t kFlagSection[] = L"旗上げ";
inline constexpr wchar_t kRouteDimSection[] = L"ルート寸法";

// The system folder of the main settings file followed by "\Custom\Kxwater.ini"; only that tail
// when the main settings file or its key is missing.
std::wstring WaterIniFile();

// The value of key in section; empty when missing.
std::wstring WaterSetting(const wchar_t* section, const wchar_t* key);
// The same into value, left unchanged when the key is missing; true when found.
bool WaterSetting(const wchar_t* section, const wchar_t* key, std::wstring& value);

// A list of attribute ids as the settings keep it: cut at ","; none for an empty value.
host::StringList ClassIdsOf(const std::wstring& value);

// The layer of one viewport's annotations: the base name, "_" and the viewport's handle text.
std::wstring ViewportLayerName(const std::wstring& baseName, const std::wstring& handleText);

}  // namespace kxwater
