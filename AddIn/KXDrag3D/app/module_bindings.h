// The exports of other modules the add-in calls, each bound by module file name and export name
// at the call: the main plug-in (Tarvo.arx) and the 3D view (Kx3dView.arx, else Kx3dView.brx).
// A missing module or export makes the call do nothing. The function types are written here as
// the exporting modules declare them; the add-in includes no header of theirs (the change record
// is KxComn's, kxcomn/data/change_report_3d.h, which both sides read).
#pragma once

#include "kxcomn/data/change_report_3d.h"

#include "host/db/ids.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CCmdsContextMenu;  // the main plug-in's command context menu, opaque here

namespace host {
class ClassInfo;
class Menu;
}  // namespace host

namespace kxdrag3d {

inline constexpr wchar_t kMainModule[] = L"Tarvo.arx";
inline constexpr wchar_t kViewModule[] = L"Kx3dView.arx";
inline constexpr wchar_t kViewModuleAlternative[] = L"Kx3dView.brx";

using CmdMenuBuilder = host::Menu* (*)(const host::ClassInfo* hostClass,
                                       const host::ObjectIdList* ids, host::Menu* menu,
                                       CCmdsContextMenu* owner, void* word);
using CmdMenuHandler = void (*)(unsigned id, CCmdsContextMenu* owner, void* word);
// The 3D view's change callback: kind 0 with the handle texts (host::StringList) of changed
// entities, kind 2 with two pointers to object ids (the plan part and its new 3D reference).
using ChangeCallback = void (*)(int kind, const void* list);

using ViewChange = KX3DParam;
using ViewChangeList = std::vector<KX3DParam>;

bool MainPlugInLoaded();
// KXAddinGetIniFile; nullopt when the module or export is missing.
std::optional<std::wstring> MainSettingsFile();
// KxAddIn_cmdName's text of the running command; empty when missing.
std::wstring RunningCommandName();
bool HasRunningCommandName();
// Whether KXAddinGetConfigData is exported (looked up at load, not called).
bool HasConfigData();
// KxAddCmdMenu; false when it is not exported.
bool AddCmdMenu(CmdMenuBuilder builder, CmdMenuHandler handler, void* data);
// KxGetCmdMenu; null when it is not exported or answers none.
CmdMenuBuilder PaletteCmdMenu();

// The 3D view's module name that is loaded, or empty.
std::wstring LoadedViewModule();
// setkx3DReactor, setkx3DRealTime; false when missing.
bool SetViewReactor(ChangeCallback callback);
bool SetViewRealTime(bool on);
// KX3D_AddModDel: whether it is exported, and the call; false when missing.
bool HasViewChangeReport();
bool ReportViewChanges(ViewChangeList& changes);
// setkx3DFlush, which the 3D view does not export: nullopt, the call skipped.
std::optional<int> SetViewFlush(int on);

}  // namespace kxdrag3d
