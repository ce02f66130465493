#include "AddIn/3DRungs/app/rungs_commands.h"

#include "AddIn/3DRungs/dialog/ladder_dialog.h"
#include "AddIn/3DRungs/placement/ladder_plot_dialog.h"
#include "AddIn/3DRungs/settings/ladder_catalogues.h"
#include "AddIn/3DRungs/settings/ladder_settings.h"
#include "AddIn/Steel3D/addin_settings.h"
#include "AddIn/Steel3D/members.h"
#include "AddIn/Steel3D/placement/placement_state.h"
#include "AddIn/Steel3D/steel_state.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/resources.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_line.h"

namespace rungs {

namespace {

constexpr wchar_t kNoLadderCatalogueMessage[] = L"\n鋼材ｶﾀﾛｸﾞﾃﾞｰﾀを取得できませんでした。\n";

}  // namespace

void RungsCommand()
{
    const CAddinSettings settings;
    steel3d::SteelState& state = steel3d::Steel3D_State();
    state.systemFolder = settings.GetSystemFolder();
    const std::wstring partsFolder = settings.GetEnv(L"環境設定", L"標準部品");
    state.catalogueFolder = partsFolder + L"\\経路\\鋼材";
    state.supportTemplate = state.systemFolder + L"\\Custom\\ダクトサポート\\ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dwg";
    state.configIni = state.systemFolder + L"\\KxConfig.ini";
    if (!host::dxf::DrawingFileToRead(host::PathArg(state.supportTemplate).Resolve())) {
        host::Print(kNoLadderCatalogueMessage);
        return;
    }
    state.mainSettingsFile = settings.GetIniFile();
    state.memberStyles.clear();
    (void)Steel3D_ReadMemberStyles();  // only its list is kept
    LoadLadderCatalogues();
    LoadLadderSettings();
    int result = host::kIdCancel;
    {
        // The dialog's texts are this module's, on every path out.
        const host::ScopedResourceModule ours(host::ThisModule());
        CLadderDlg dialog;
        result = dialog.RunModal();
    }
    if (result == host::kIdOk)
        (void)steel3d::StartPlacement(&MakeLadderPlacementWindow, L"KX_3DRUNGS_DRAG");
}

void RungsDragCommand()
{
    steel3d::RunPlacementDrag();
}

void RungsGetElevCommand() {}

}  // namespace rungs
