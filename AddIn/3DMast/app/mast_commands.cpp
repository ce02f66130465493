#include "AddIn/3DMast/app/mast_commands.h"

#include "AddIn/3DMast/app/mast_state.h"
#include "AddIn/3DMast/dialog/ladder_dialog.h"
#include "AddIn/3DMast/placement/placement_outline.h"
#include "AddIn/3DMast/placement/plot_dialog.h"
#include "AddIn/3DMast/settings/steel_catalogues.h"
#include "AddIn/3DMast/settings/tower_settings.h"
#include "AddIn/Steel3D/addin_settings.h"
#include "AddIn/Steel3D/members.h"
#include "AddIn/Steel3D/steel_state.h"
#include "hostutil/commands.h"
#include "kxcomn/data/palette_handover.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/resources.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_line.h"
#include "host/ui/frame_window.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/view.h"

namespace mast {

namespace {

constexpr wchar_t kNoCatalogueMessage[] = L"\n鋼材ｶﾀﾛｸﾞﾃﾞｰﾀを取得できませんでした。\n";
constexpr wchar_t kNoPlacementWindowMessage[] = L"\n配置ダイアログを作成できませんでした。\n";

// Registers the window for the cancel the main plug-in sends when another command starts, and
// shows it.
void ShowPlacementWindow(host::Window& window)
{
    KxComn_SetCurrentWindow(window.Handle(), false, host::msg::kCommand,
                            static_cast<host::WParam>(host::kIdCancel), 0);
    (void)window.Handle().Show(host::ShowCommand::Normal);
}

// The placement window, dialog 201, a modeless child of the host's main frame.
std::unique_ptr<host::Window> MakePlacementWindow()
{
    auto dialog = std::make_unique<CLadderPlotDlg>(&host::MainFrame());
    if (!dialog->CreateModeless(&host::MainFrame()))
        return nullptr;
    return dialog;
}

}  // namespace

void MastCommand()
{
    const CAddinSettings settings;
    steel3d::SteelState& state = steel3d::Steel3D_State();
    state.systemFolder = settings.GetSystemFolder();
    const std::wstring partsFolder = settings.GetEnv(L"環境設定", L"標準部品");
    state.catalogueFolder = partsFolder + L"\\経路\\鋼材";
    state.supportTemplate = state.systemFolder + L"\\Custom\\ダクトサポート\\ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dwg";
    if (!host::dxf::DrawingFileToRead(host::PathArg(state.supportTemplate).Resolve())) {
        host::Print(kNoCatalogueMessage);
        return;
    }
    state.configIni = state.systemFolder + L"\\KxConfig.ini";
    (void)Steel3D_ReadMemberStyles();  // only its list is kept
    LoadSteelCatalogues();
    state.mainSettingsFile = settings.GetIniFile();
    LoadTowerSettings();
    LoadTowerLook();
    ShareTowerSteel();
    // The dialog's texts and pictures are this module's, on every path out.
    const host::ScopedResourceModule ours(host::ThisModule());
    CLadderDlg dialog;
    if (dialog.RunModal() != host::kIdOk)
        return;
    (void)StartPlacement(&MakePlacementWindow);
}

void MastDragCommand()
{
    PlacementState& placement = Placement();
    CLadderPlotDlg* dialog = PlotDialog();
    if (placement.dragRunning != 0 || dialog == nullptr)
        return;  // typed while a drag runs, or without the placement window: nothing
    (void)Steel3D_StartPlacementDrag(dialog, TowerPlacementOutline());
    placement.dragRunning = 0;
    placement.retiredDlg.reset();
}

void MastGetElevCommand() {}

bool StartPlacement(const PlacementWindowMaker& make)
{
    PlacementState& placement = Placement();
    if (!placement.plotDlg) {
        placement.plotDlg = make ? make() : nullptr;
        if (!placement.plotDlg || !placement.plotDlg->Handle().Exists()) {
            placement.plotDlg.reset();
            host::Print(kNoPlacementWindowMessage);
            return false;
        }
    }
    ShowPlacementWindow(*placement.plotDlg);
    placement.baseCorner = 0;
    const bool sent = ApiComn_sendCommand(L"KX_3DMast_DRAG", true, false, false);
    if (host::View* view = host::MainFrame().ActiveView())
        (void)host::Post(view->Handle(), host::msg::kActivate, 1, 0);
    return sent;
}

}  // namespace mast
