/*
 * Reads one key of the settings file and compares its value with "ON" regardless of case; other
 * text counts as off.
 */
#include "AddIn/Steel3D/member_materials_switch.h"

#include "kxcomn/data/settings.h"

#include "host/base/text.h"

bool Steel3D_IsMemberMaterialsOn(const std::wstring& optionValue)
{
    return host::EqualCaseless(optionValue, L"ON");
}

bool Steel3D_ReadMemberMaterialsSwitch(const std::wstring& mainSettingsFile)
{
    return Steel3D_IsMemberMaterialsOn(
        KxComn_GetEnv(mainSettingsFile.c_str(), L"ｵﾌﾟｼｮﾝ", L"STAGE_AECDBTRANS"));
}
