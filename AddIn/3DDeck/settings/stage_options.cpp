#include "AddIn/3DDeck/settings/stage_options.h"

#include "kxcomn/data/settings.h"

#include "host/base/text.h"

namespace deck {

bool IsMemberMaterialsOn(const std::wstring& optionValue)
{
    return host::EqualCaseless(optionValue, L"ON");
}

int ReadStageMemberMaterials(const std::wstring& mainSettingsFile)
{
    return IsMemberMaterialsOn(
               KxComn_GetEnv(mainSettingsFile.c_str(), L"ｵﾌﾟｼｮﾝ", L"STAGE_AECDBTRANS"))
               ? 1
               : 0;
}

}  // namespace deck
