#include "AddIn/KXDrag3D/app/drag3d_app.h"

#include "AddIn/KXDrag3D/app/addin_state.h"
#include "AddIn/KXDrag3D/app/command_table.h"
#include "AddIn/KXDrag3D/app/module_bindings.h"
#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/companion/drag_steps.h"
#include "AddIn/KXDrag3D/display/viewport_guard.h"

#include "hostutil/drag/drag.h"
#include "hostutil/files_core.h"
#include "kxcomn/data/tables.h"

#include "host/ui/frame_window.h"
#include "host/ui/message_filters.h"
#include "host/ui/status_panes.h"

namespace kxdrag3d {

namespace {

constexpr wchar_t kRoute3dSection[] = L"ｵﾌﾟｼｮﾝ";
constexpr wchar_t kCommandListTable[] = L"\\KX3D\\KX3DCOM.csv";

CompanionSources MainPlugInSources()
{
    CompanionSources sources;
    if (!MainPlugInLoaded())
        return sources;
    sources.settingsFile = MainSettingsFile().value_or(L"");
    sources.runningCommand = RunningCommandName;
    return sources;
}

}  // namespace

CDrag3DApp::~CDrag3DApp() = default;

bool StartCompanion()
{
    CompanionSources sources = MainPlugInSources();
    const auto option =
        hostutil::ReadEnvText(sources.settingsFile, kRoute3dSection, L"ROUTE3D").value_or(L"");
    auto companion = std::make_unique<CKxDrag3D>(std::move(sources), ParseRoute3dOption(option));
    companion->SetSteps(std::make_unique<Drag3dSteps>());
    if (!companion->CreateHidden(host::MainFrame().Handle()) ||
        !companion->CreateEditBoxes(host::MainFrame().Handle()))
        return false;
    (void)companion->InstallStatusPane(host::ApplicationStatusBar());
    CDrag::notifyWnd(companion.get());
    AddInState().companion = std::move(companion);
    // The filter reaches the companion through the add-in's state; the reset takes it out.
    (void)host::AddWindowMessageFilter(FilterCompanionMessage);
    return true;
}

bool AttachSelectionFilter()
{
    Drag3dState& state = AddInState();
    if (!state.companion)
        return false;
    const auto folder =
        hostutil::ReadEnvText(state.companion->SettingsFile(), L"環境設定", L"ｼｽﾃﾑ");
    if (!folder)
        return false;
    host::StringList commands;
    const std::wstring table = *folder + kCommandListTable;
    if (KxComn_ReadConfigFile(table.c_str(), commands, 0, nullptr, L"|", 0) != 0 ||
        commands.empty())
        return false;
    if (!state.filter) {
        state.filter = std::make_unique<CSSGetFilter3D>();
        for (std::wstring& command : commands)
            state.filter->commands.push_back(std::move(command));
    }
    state.filterAttached = host::AddSelectionFilter(state.filter.get()) == host::Status::Ok ||
                           state.filterAttached;
    return true;
}

host::EntryResult CDrag3DApp::OnInit(void* appId)
{
    if (!kxaddin::AddCommandRows(CommandRows())) {
        kxaddin::RemoveCommandRows(CommandRows());
        return host::EntryResult::Error;
    }
    (void)HasConfigData();  // looked up at load, as the main plug-in's add-ins do; not called
    if (!StartCompanion()) {
        kxaddin::RemoveCommandRows(CommandRows());
        return host::EntryResult::Error;
    }
    host::SetUnloadable(appId);
    host::SetMultiDocumentAware(appId);
    return host::EntryResult::Ok;
}

host::EntryResult CDrag3DApp::OnUnload(void* /*appId*/)
{
    kxaddin::RemoveCommandRows(CommandRows());
    ResetAddInState();
    return host::EntryResult::Ok;
}

host::EntryResult CDrag3DApp::OnLoadDrawing(void* /*appId*/)
{
    (void)AttachSelectionFilter();
    return host::EntryResult::Ok;
}

host::EntryResult CDrag3DApp::OnUnloadDrawing(void* /*appId*/)
{
    Drag3dState& state = AddInState();
    if (state.filter && state.filterAttached) {
        (void)host::RemoveSelectionFilter(state.filter.get());
        state.filterAttached = false;
    }
    return host::EntryResult::Ok;
}

}  // namespace kxdrag3d
