/*
 * Reduces the steel unit's member-material switch to the 1 or 0 the stage record stores.
 */
#include "AddIn/3DDeck/settings/stage_options.h"

#include "AddIn/Steel3D/member_materials_switch.h"

namespace deck {

int ReadStageMemberMaterials(const std::wstring& mainSettingsFile)
{
    return Steel3D_ReadMemberMaterialsSwitch(mainSettingsFile) ? 1 : 0;
}

}  // namespace deck
