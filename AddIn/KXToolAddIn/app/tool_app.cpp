// KXToolAddIn.arx on the shared frame: it refuses to load (3, nothing registered) without
// Tarvo.arx and its KXAddinGetIniFile, keeps the settings path, chooses a language module and
// registers group TOOLADDIN; the load then reads its options, adds the gallery commands when
// DXFDRAW is on, installs its message filter, reads the dynamic tooltips' definitions while they
// are on, starts its editor watcher and makes the status-bar tool with the hover-tip lists. The
// unload takes the bar back with the rest, since its code leaves with the module.
#include "AddIn/KXToolAddIn/app/command_table.h"
#include "AddIn/KXToolAddIn/app/editor_reactor.h"
#include "AddIn/KXToolAddIn/app/hover_tables.h"
#include "AddIn/KXToolAddIn/app/message_filter.h"
#include "AddIn/KXToolAddIn/app/tool_options.h"
#include "AddIn/KXToolAddIn/statusbar/me_status_bar.h"
#include "AddIn/KXToolAddIn/tooltips/dynamic_tooltip.h"
#include "AddIn/KXToolAddIn/tooltips/tooltip_definitions.h"
#include "AddIn/shared/frame_app.h"
#include "AddIn/shared/frame_commands.h"
#include "AddIn/shared/frame_state.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "AddIn/shared/main_plugin_exports.h"
#include "AddIn/shared/module_entry.h"

namespace kxaddin {

namespace {

bool MenuFolder(const wchar_t* key, std::wstring& folder)
{
    const auto query = MainExportAs<exports::GetConfigDataFn>(L"KXAddinGetConfigData");
    return query != nullptr && query(L"環境設定", key, folder) == 0;
}

bool StartTool(void* /*appId*/)
{
    kxtool::ToolOptions& options = kxtool::LoadedOptions();
    options = kxtool::ReadToolOptions(State().settingsFile);
    if (options.dxfDraw && !kxtool::RegisterGalleryCommands())
        return false;
    if (!kxtool::StartMessageFilter())
        return false;
    if (options.dynamicTooltip != 0)
        kxtool::LoadedTooltipDefinitions() = kxtool::ReadTooltipDefinitions(&MenuFolder);
    kxtool::AttachDynamicTooltips();
    kxtool::StartEditorReactor();
    if (kxtool::StatusBar() == nullptr) {
        // Without a main frame window the add-in works on without its bar; the switches then
        // answer as for a missing bar.
        (void)kxtool::StartStatusBar(State().settingsFile);
        kxtool::LoadedHoverTables() = kxtool::ReadHoverTables(&MenuFolder);
    }
    return true;
}

void DrawingUnloading()
{
    kxtool::ResetStatusBarSwitches();
    kxtool::DetachDynamicTooltips();
}

void StopTool()
{
    kxtool::StopDynamicTooltips();
    kxtool::StopMessageFilter();
    kxtool::StopStatusBar();
    kxtool::StopEditorReactor();
    kxtool::LoadedHoverTables() = {};
    kxtool::LoadedTooltipDefinitions() = {};
    kxtool::LoadedOptions() = {};
}

const AddInHooks kHooks = {.load = &StartTool,
                           .unload = &StopTool,
                           .drawingLoaded = &kxtool::AttachDynamicTooltips,
                           .drawingUnloading = &DrawingUnloading};

}  // namespace

const AddInPolicy& ThisAddInPolicy()
{
    static const AddInPolicy policy = {
        .moduleName = L"KXToolAddIn.arx",
        .binding = MainBinding::Required,
        .lookUp = MainLookUp::AttachHandle,
        .keepsSettingsPath = true,
        .languageModule = true,
        .commands = kxtool::ToolCommands(),
        .menu = nullptr,
        .commandFile = "AddIn/KXToolAddIn/app/command_table.cpp",
        .hooks = &kHooks,
    };
    return policy;
}

host::PlugInApp& ThisAddInApp()
{
    static CAddInFrameApp app(ThisAddInPolicy());
    return app;
}

std::vector<std::string> ThisAddInStandInLines()
{
    return StandInLines(ThisAddInPolicy());
}

}  // namespace kxaddin
