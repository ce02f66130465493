#include "AddIn/KxKXCAL/app/language.h"

#include "AddIn/KxKXCAL/app/module_state.h"
#include "AddIn/shared/language_module.h"

#include "host/base/modules.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/base/resources.h"

#include <string>

namespace kxcal {

namespace {

constexpr std::size_t kLcidBuffer = 256;

}  // namespace

int LanguageFromLcid(std::wstring_view lcid)
{
    if (lcid.empty())
        return host::UiLanguageId();
    // The runtime's integer reading: leading blanks and a sign, 0 when nothing parses; a
    // language id is 16 bits.
    return static_cast<int>(static_cast<unsigned short>(host::WtoI(lcid)));
}

void ChooseLanguage(std::wstring_view settingsFile)
{
    CalModuleState& state = ModuleState();
    const std::wstring lcid = settingsFile.empty()
                                  ? std::wstring()
                                  : host::ReadProfileString(std::wstring(settingsFile), L"LANGUAGE",
                                                            L"LCID", L"", kLcidBuffer);
    state.languageId = LanguageFromLcid(lcid);
    if (!state.resourceModule)
        state.resourceModule = host::ThisModule();
    if (const host::ModuleHandle loaded = kxaddin::LoadLanguageModuleFor(state.languageId)) {
        state.languageModule = loaded;
        state.resourceModule = loaded;
    }
}

}  // namespace kxcal
