#include "AddIn/3DRail/app/rail_command.h"

#include "AddIn/3DRail/app/rail_state.h"
#include "AddIn/3DRail/dialog/rail_dialog.h"
#include "AddIn/3DRail/placement/rail_plot_dialog.h"
#include "AddIn/Steel3D/addin_settings.h"
#include "AddIn/Steel3D/member_materials_switch.h"
#include "AddIn/Steel3D/members.h"
#include "AddIn/Steel3D/placement/placement_state.h"
#include "AddIn/Steel3D/steel_command_start.h"
#include "AddIn/Steel3D/steel_state.h"

#include "host/base/modules.h"
#include "host/base/resources.h"
#include "host/ui/dialog.h"

namespace rail {

namespace {

constexpr const wchar_t* kCatalogueKinds[] = {kRoundBarKind, kPipeKind};

}  // namespace

void RailCommand()
{
    // The folders, the template check with its message, the main settings file fetched again and
    // the template's style names.
    if (!Steel3D_BeginSteelCommand())
        return;
    RailState& state = Rail();
    steel3d::LoadSteelCatalogues(state.catalogues, kCatalogueKinds);
    state.memberMaterials = Steel3D_ReadMemberMaterialsSwitch(CAddinSettings().GetIniFile());
    const std::wstring& configIni = steel3d::Steel3D_State().configIni;
    state.params = ReadRailParams(configIni);
    state.steelTransparency = ReadSteelTransparency(configIni);
    host::StringList templateStyles;
    Steel3D_CopyMemberStyles(templateStyles);
    {
        const host::ScopedResourceModule ours(host::ThisModule());
        C3DRailDlg dialog(state.params, state.catalogues, templateStyles);
        if (dialog.RunModal() != host::kIdOk)
            return;
    }
    // The parameters reach KxConfig.ini only when a handrail is placed.
    (void)steel3d::StartPlacement(&MakeRailPlotWindow, kRailDragCommand);
}

void RailGetElevCommand() {}

}  // namespace rail
