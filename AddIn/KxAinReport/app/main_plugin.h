// The main plug-in's exports the take-off add-in uses, bound by module file name "Tarvo.arx" and
// export name at the moment of use. The function types are written here, as the add-in
// interface declares them; the add-in includes no header of the main plug-in.
#pragma once

#include <optional>
#include <string>

namespace kxreport {

inline constexpr wchar_t kMainModule[] = L"Tarvo.arx";

// Whether Tarvo.arx is loaded in this process.
bool MainPlugInLoaded();
// The main settings file's name through KXAddinGetIniFile, copied at once; nullopt when the
// module or the export is missing.
std::optional<std::wstring> MainSettingsFile();
// Whether Tarvo.arx is loaded with its settings look-up KXAddinGetConfigData.
bool MainConfigQueryBound();
// A value of the main settings file through KXAddinGetConfigData; nullopt when the export is
// missing or answers failure.
std::optional<std::wstring> MainConfigValue(const std::wstring& section, const std::wstring& key);
// The frame's floor name and level through KXAddinGetFloor; false when the export is missing
// or the frame has no floor (both left empty).
bool MainFloor(std::wstring& name, std::wstring& level);
// The main plug-in's pipe B-size option through IsAnnoInfoPipeSiDraw; false when it is missing.
bool MainPipeBSize();

}  // namespace kxreport
