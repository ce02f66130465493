/*
 * Routes the import's setting lookups: options go to one section of KXCE_INIFILE, the system
 * folder goes through IfcSetting.
 */
#include "AddIn/KXIfc/import/import_options.h"

#include "AddIn/KXIfc/app/strings.h"
#include "kxcomn/data/settings.h"

namespace kxifc {

std::wstring ImportOption(const wchar_t* key)
{
    return KxComn_GetEnv(KXCE_INIFILE.c_str(), L"ｵﾌﾟｼｮﾝ", key);
}

std::wstring IfcOptionText()
{
    return ImportOption(L"IFC");
}

std::wstring ImportSystemFolder()
{
    return IfcSetting(res::kSystemFolderKey);
}

}  // namespace kxifc
