#include "AddIn/KxAinReport/app/language.h"

#include "AddIn/KxAinReport/app/addin_state.h"
#include "AddIn/shared/language_module.h"

#include "host/base/profile.h"
#include "host/base/resources.h"
#include "host/base/text.h"

#include <cwchar>

namespace kxreport {

int LanguageIdFrom(const std::wstring& lcidText)
{
    const std::wstring trimmed = host::Trim(lcidText);
    if (trimmed.empty())
        return host::UiLanguageId();
    // A 16-bit language identifier: the text's leading digits, as the decimal conversion reads it.
    return static_cast<int>(static_cast<unsigned short>(std::wcstol(trimmed.c_str(), nullptr, 10)));
}

void ChooseLanguage()
{
    ReportAddInState& state = AddInState();
    const std::wstring lcid =
        host::ReadProfileString(state.mainSettingsFile, L"LANGUAGE", L"LCID", L"", 512);
    state.languageId = LanguageIdFrom(lcid);
    state.languageModule = kxaddin::LoadLanguageModuleFor(state.languageId);
}

}  // namespace kxreport
