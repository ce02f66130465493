// The main plug-in's exports the add-in uses, bound by module file name "Tarvo.arx" and export
// name, as an add-in binds them. The function types are written here, as the add-in interface
// declares them; the add-in includes no header of the main plug-in.
#pragma once

#include <optional>
#include <string>

namespace kxplot {

inline constexpr wchar_t kMainModule[] = L"Tarvo.arx";

// Whether Tarvo.arx is loaded in this process.
bool MainPlugInLoaded();
// The main settings file's name through KXAddinGetIniFile; nullopt when the module or the export
// is missing.
std::optional<std::wstring> MainSettingsFile();
// The drawing's floor name and floor level text through KXAddinGetFloor; nullopt when the module
// or the export is missing.
struct FloorTexts {
    std::wstring name, level;
};
std::optional<FloorTexts> MainPlugInFloor();

}  // namespace kxplot
