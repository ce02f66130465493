#include "AddIn/3DDeck/app/deck_commands.h"

#include "AddIn/3DDeck/dialog/stage_dialog.h"
#include "AddIn/3DDeck/handrail/handrail_flow.h"
#include "AddIn/3DDeck/placement/stage_plot_dialog.h"
#include "AddIn/3DDeck/settings/stage_catalogues.h"
#include "AddIn/3DDeck/settings/stage_settings.h"
#include "AddIn/3DDeck/stairs/stairs_flow.h"
#include "AddIn/Steel3D/addin_settings.h"
#include "AddIn/Steel3D/drag/placement_drag.h"
#include "AddIn/Steel3D/members.h"
#include "AddIn/Steel3D/placement/placement_state.h"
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
        (void)steel3d::StartPlacement(&MakeStagePlotWindow, L"KX_3DDECK_DRAG");
    else if (followOn == StageFollowOn::handrail)
        RunHandrailFlow();
    else if (followOn == StageFollowOn::stairs)
        RunStairsFlow();
}

void DeckDragCommand()
{
    steel3d::RunPlacementDrag();
}

void DeckGetElevCommand() {}

}  // namespace deck
