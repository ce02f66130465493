#include "AddIn/KxKXCAL/app/language.h"

#include "AddIn/KxKXCAL/app/module_state.h"

#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"

#include <string>

namespace kxcal {

namespace {

constexpr std::size_t kLcidBuffer = 256;
constexpr int kJapanese = 1041;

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
    if (state.languageId == 0 || state.languageId == kJapanese)
        return;
    auto loaded = host::LoadLanguageModule(host::ThisModule(), state.languageId);
    if (loaded) {
        state.languageModule = *loaded;
        state.resourceModule = *loaded;
        return;
    }
    const auto path =
        host::LanguageModulePath(host::ModuleFileName(host::ThisModule()), state.languageId);
    host::PrintF(L"\nERROR:Resource dll load failed.\n path = %s\n", host::FromUtf8(path.native()));
}

}  // namespace kxcal
