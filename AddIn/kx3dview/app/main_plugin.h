// The main plug-in's exports the add-in uses, each bound by module file name "Tarvo.arx" and
// export name at the call, as an add-in binds them: a missing module or export makes the call
// "not done". The function types are written here, as the add-in interface declares them; the
// add-in includes no header of the main plug-in.
#pragma once

#include "AddIn/shared/main_plugin_exports.h"  // KXMenuParam, the menu-entry record

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/ui/icon.h"
#include "host/ui/window_handle.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace kx3d {

inline constexpr wchar_t kMainModule[] = L"Tarvo.arx";

// The settings-file query: the main settings file's name through KXAddinGetIniFile; nullopt when
// the module or the export is missing. The add-in does not load without it.
std::optional<std::wstring> MainSettingsFile();
// The window the main plug-in's menu control lives in (its menu palette), through
// KXAddinGetMenuCtrl: nullopt when the export is missing, a null handle without a palette.
std::optional<host::WindowHandle> MenuPaletteWindow();
// Whether the main plug-in exports KXAddinGetConfigData.
bool HasConfigData();
// A key of the main settings file through KXAddinGetConfigData; nullopt when it is missing or
// the export is.
std::optional<std::wstring> ConfigData(const std::wstring& section, const std::wstring& key);
// Hands the menu entries to KXAddinAddMenu; false when it is not exported (nothing depends on
// it).
bool AddMenu(const std::vector<KXMenuParam>& items, const std::wstring& group);
// KXAddinDwgLoad(enabled): the main plug-in's drawing-load switch; false when it is not exported.
bool DwgLoad(int enabled);
// KXAddinGetLinkRoot(0, part, ids); ids untouched when it is not exported.
void GetLinkRoot(host::ObjectId part, host::ObjectIdList& ids);
// The "|"-fields of the part's KX_LINK through KXAddinGetAttLinkData; nullopt when the export is
// missing or the part has no record.
std::optional<host::StringList> AttLinkData(host::ObjectId part);
// The current drawing's project name through KXAddinGetProject; nullopt when it is not exported
// or gives none.
std::optional<std::wstring> ProjectName();
// The level (ELEV) of the project's floor through KXAddinGetProjectHeight: nullopt when it is
// not exported, fallback when the project has no such floor.
std::optional<std::wstring> ProjectFloorLevel(const std::wstring& project, const std::wstring& floor,
                                              const std::wstring& fallback);

}  // namespace kx3d
