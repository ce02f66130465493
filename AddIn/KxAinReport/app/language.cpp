#include "AddIn/KxAinReport/app/language.h"

#include "AddIn/KxAinReport/app/addin_state.h"

#include "host/base/profile.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"

#include <cwchar>

namespace kxreport {

namespace {
constexpr int kJapanese = 1041;
}  // namespace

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
    if (state.languageId == 0 || state.languageId == kJapanese)
        return;
    const host::ModuleHandle own = host::ThisModule();
    const std::filesystem::path path =
        host::LanguageModulePath(host::ModuleFileName(own), state.languageId);
    auto loaded = host::LoadLanguageModule(own, state.languageId);
    if (loaded) {
        state.languageModule = *loaded;
        return;
    }
    host::PrintF(L"\nERROR:Resource dll load failed.\n path = %s\n", host::FromUtf8(path.native()));
}

}  // namespace kxreport
