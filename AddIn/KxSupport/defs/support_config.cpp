/*
 * The option is looked up in two steps, first the path of the main settings file and then the key
 * in it, while the customer name is one question to the plug-in. A failure in either gives an
 * empty text, which makes the yes/no tests false.
 */
#include "AddIn/KxSupport/defs/support_config.h"

#include "AddIn/KxSupport/defs/text_fields.h"
#include "AddIn/shared/main_plugin_binder.h"
#include "kxcomn/data/settings.h"

namespace kxsupport {

std::wstring SupportOption(const wchar_t* key)
{
    std::wstring file;
    if (!kxaddin::MainIniFile(file) || file.empty())
        return {};
    return KxComn_GetEnv(file.c_str(), L"ｵﾌﾟｼｮﾝ", key);
}

std::wstring SupportCustomerName()
{
    std::wstring name;
    if (!kxaddin::MainConfigData(L"Custom", L"CustomName", name))
        return {};
    return name;
}

bool PipeSupportOn()
{
    return SupportOption(L"PIPE_SUPPORT") == L"ON";
}

bool IsRvmCustomer()
{
    return Trimmed(SupportCustomerName()) == L"RVM";
}

}  // namespace kxsupport
