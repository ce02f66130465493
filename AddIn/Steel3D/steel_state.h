// The steel plug-ins' module-wide values: the paths the main command forms on every run, the
// member style names of the support template, the tower settings the member and solid builders
// read, the frame texts a floor selector last followed, and the two values the placement dialog
// sets when it opens. One copy per plug-in (the unit is compiled into each); main thread only.
#pragma once

#include "host/base/text.h"

#include <string>

namespace steel3d {

// A member role's steel: the catalogue kind (a folder below the steel catalogue folder, such as
// "丸鋼") and the member style name (such as "L50x50x6").
struct MemberSteel {
    std::wstring kind;
    std::wstring name;
};

struct SteelState {
    std::wstring systemFolder;
    std::wstring catalogueFolder;  // standard-parts folder + "\経路\鋼材"
    std::wstring supportTemplate;  // system folder + "\Custom\ダクトサポート\ｻﾎﾟｰﾄﾃﾝﾌﾟﾚｰﾄ.dwg"
    std::wstring configIni;         // system folder + "\KxConfig.ini"
    std::wstring mainSettingsFile;  // CAddinSettings::GetIniFile's answer
    host::StringList memberStyles;  // of the support template, in the order read

    // The tower settings' steel per role: ladder rails, cage bars, rungs, stage handrail supports.
    MemberSteel side;
    MemberSteel cage;
    MemberSteel support;
    MemberSteel handrailSupport;
    std::wstring towerLayer = L"3DMAST";  // the setting "梯子画層"

    // The stage plug-in's steel per role: columns, beams, handrail rails and handrail posts; the
    // layer of its solids ("ステージ画層") and whether its members carry materials.
    MemberSteel stageColumn;
    MemberSteel stageBeam;
    MemberSteel stageRail;
    MemberSteel stagePost;
    std::wstring stageLayer = L"KX_STAGE";
    int stageMemberMaterials = 0;

    // The frame's project and floor texts when a floor selector was last brought in line with
    // the frame: a selector is reloaded or reselected only when the frame's texts change.
    std::wstring lastProject;
    std::wstring lastFloor;

    // Set by the placement dialog each time it opens.
    int isCustomerVariant = 0;
    int realPrecision = 0;  // decimals; 0 means whole numbers
};

SteelState& Steel3D_State();
// Back to the values of a module just loaded: for the unload and for test fixtures.
void Steel3D_ResetState();

}  // namespace steel3d
