#include "AddIn/3DDeck/app/deck_commands.h"

#include "AddIn/3DDeck/app/deck_state.h"
#include "AddIn/3DDeck/settings/stage_catalogues.h"
#include "AddIn/3DDeck/settings/stage_options.h"
#include "AddIn/Steel3D/addin_settings.h"
#include "AddIn/Steel3D/drag/placement_drag.h"
#include "AddIn/Steel3D/members.h"
#include "AddIn/Steel3D/steel_state.h"

#include "host/base/paths.h"
#include "host/dxf/dxf_file.h"
#include "host/editor/command_line.h"
#include "host/ui/framework.h"

namespace deck {

namespace {

constexpr wchar_t kNoStageCatalogueMessage[] = L"\n鋼材ｶﾀﾛｸﾞﾃﾞｰﾀを取得できませんでした。\n";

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
    state.stageMemberMaterials = ReadStageMemberMaterials(state.mainSettingsFile);
    // Stand-in, owner "3D steel structures: stage dialogs and drawing": the stage, handrail and
    // stair settings are read, the stage dialog runs and its OK shows the placement window and
    // sends KX_3DDECK_DRAG once that share is built; until then the command ends here.
}

void DeckDragCommand()
{
    StagePlacementState& placement = StagePlacement();
    if (placement.dragRunning != 0 || !placement.plotDlg)
        return;  // typed while a drag runs, or without the placement window: nothing
    const PlacementOutline outline{placement.stageWidth, placement.stageDepth, 0, 0, 0, 0};
    (void)Steel3D_StartPlacementDrag(placement.plotDlg.get(), outline);
    placement.dragRunning = 0;
    placement.retiredDlg.reset();
}

void DeckGetElevCommand() {}

}  // namespace deck
