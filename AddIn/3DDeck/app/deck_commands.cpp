#include "AddIn/3DDeck/app/deck_commands.h"

#include "AddIn/3DDeck/app/deck_state.h"
#include "AddIn/3DDeck/dialog/stage_dialog.h"
#include "AddIn/3DDeck/handrail/handrail_flow.h"
#include "AddIn/3DDeck/placement/stage_plot_dialog.h"
#include "AddIn/3DDeck/settings/stage_catalogues.h"
#include "AddIn/3DDeck/settings/stage_settings.h"
#include "AddIn/3DDeck/stairs/stairs_flow.h"
#include "AddIn/Steel3D/addin_settings.h"
#include "AddIn/Steel3D/drag/placement_drag.h"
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

namespace deck {

namespace {

constexpr wchar_t kNoStageCatalogueMessage[] = L"\n鋼材ｶﾀﾛｸﾞﾃﾞｰﾀを取得できませんでした。\n";
constexpr wchar_t kNoStagePlotMessage[] = L"\n配置ダイアログを作成できませんでした。\n";

// The placement window, dialog 128, a modeless child of the host's main frame.
std::unique_ptr<host::Window> MakeStagePlotWindow()
{
    auto dialog = std::make_unique<CStagePlotDlg>(&host::MainFrame());
    if (!dialog->CreateModeless(&host::MainFrame()))
        return nullptr;
    return dialog;
}

}  // namespace

void DeckCommand()
{
    const CAddinSettings settings;
    steel3d::SteelState& state = steel3d::Steel3D_State();
    state.systemFolder = settings.GetSystemFolder();
    const std::wstring partsFolder = settings.GetEnv(L"環境設定", L"標準部品");
    state.catalogueFolder = partsFolder + L"\\経路\\鋼材";
    state.supportTemplate = state.systemFolder + L"\\Custom\\ダクトサポート\\ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dwg";
    state.configIni = state.systemFolder + L"\\KxConfig.ini";
    if (!host::dxf::DrawingFileToRead(host::PathArg(state.supportTemplate).Resolve())) {
        host::Print(kNoStageCatalogueMessage);
        return;
    }
    state.mainSettingsFile = settings.GetIniFile();
    state.memberStyles.clear();
    (void)Steel3D_ReadMemberStyles();  // only its list is kept
    LoadStageCatalogues();
    LoadStageSettings();
    int result = host::kIdCancel;
    StageFollowOn followOn = StageFollowOn::none;
    {
        // The dialog's texts and pictures are this module's, on every path out.
        const host::ScopedResourceModule ours(host::ThisModule());
        CStageDlg dialog;
        result = dialog.RunModal();
        followOn = dialog.FollowOn();
    }
    if (result == host::kIdOk)
        (void)StartStagePlacement(&MakeStagePlotWindow);
    else if (followOn == StageFollowOn::handrail)
        RunHandrailFlow();
    else if (followOn == StageFollowOn::stairs)
        RunStairsFlow();
}

bool StartStagePlacement(const StagePlotWindowMaker& make)
{
    StagePlacementState& placement = StagePlacement();
    if (!placement.plotDlg) {
        placement.plotDlg = make ? make() : nullptr;
        if (!placement.plotDlg || !placement.plotDlg->Handle().Exists()) {
            placement.plotDlg.reset();
            host::Print(kNoStagePlotMessage);
            return false;
        }
    }
    KxComn_SetCurrentWindow(placement.plotDlg->Handle(), false, host::msg::kCommand,
                            static_cast<host::WParam>(host::kIdCancel), 0);
    (void)placement.plotDlg->Handle().Show(host::ShowCommand::Normal);
    placement.baseCorner = 0;
    const bool sent = ApiComn_sendCommand(L"KX_3DDECK_DRAG", true, false, false);
    if (host::View* view = host::MainFrame().ActiveView())
        (void)host::Post(view->Handle(), host::msg::kActivate, 1, 0);
    return sent;
}

void DeckDragCommand()
{
    StagePlacementState& placement = StagePlacement();
    CStagePlotDlg* dialog = StagePlotDialog();
    if (placement.dragRunning != 0 || dialog == nullptr)
        return;  // typed while a drag runs, or without the placement window: nothing
    (void)Steel3D_StartPlacementDrag(dialog, StageOutline());
    placement.dragRunning = 0;
    if (CStagePlotDlg* still = StagePlotDialog())
        still->drag = nullptr;  // the drag is gone
    placement.retiredDlg.reset();
}

void DeckGetElevCommand() {}

}  // namespace deck
