#include "AddIn/KXIfc/app/language.h"

#include "AddIn/KXIfc/app/module_state.h"
#include "AddIn/shared/language_module.h"

#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/base/resources.h"

namespace kxifc {

int LanguageFromLcid(std::wstring_view lcidText, int userLanguage)
{
    if (lcidText.empty())
        return userLanguage;
    // A decimal number as the settings hold it; leading digits count, anything else reads 0.
    int value = 0;
    for (const wchar_t c : lcidText) {
        if (c < L'0' || c > L'9' || value > 100000000)
            break;
        value = value * 10 + (c - L'0');
    }
    return value;
}

void ChooseLanguage()
{
    IfcModuleState& state = ModuleState();
    const std::wstring lcid =
        state.iniFile.empty()
            ? std::wstring{}
            : host::ReadProfileString(state.iniFile, L"LANGUAGE", L"LCID", L"", 256);
    // The user's default language: on this host the user-interface language stands for it.
    state.language = LanguageFromLcid(lcid, host::UiLanguageId());
    state.resourceModule = host::ThisModule();
    state.languageModule = kxaddin::LoadLanguageModuleFor(state.language);
    if (state.languageModule)
        state.resourceModule = state.languageModule;
}

}  // namespace kxifc
