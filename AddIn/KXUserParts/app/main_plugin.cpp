#include "AddIn/KXUserParts/app/main_plugin.h"

#include "AddIn/KXUserParts/app/module_state.h"

#include "host/base/modules.h"
#include "host/base/numbers.h"
#include "host/base/profile.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"

namespace kxup {

namespace {

using GetIniFileFn = const wchar_t* (*)() noexcept;

constexpr std::size_t kLcidBuffer = 512;
constexpr int kJapanese = 1041;

}  // namespace

std::optional<std::wstring> MainSettingsFile()
{
    if (!host::FindLoadedModule(kMainModule))
        return std::nullopt;
    const auto get = host::FindLoadedExportAs<GetIniFileFn>(kMainModule, "KXAddinGetIniFile");
    if (get == nullptr)
        return std::nullopt;
    const wchar_t* file = get();
    return std::wstring(file != nullptr ? file : L"");
}

int LanguageFromLcid(std::wstring_view lcid)
{
    return lcid.empty() ? host::UiLanguageId() : host::WtoI(lcid);
}

void ChooseLanguage()
{
    UpModuleState& state = ModuleState();
    const std::wstring lcid = state.mainSettingsFile.empty()
                                  ? std::wstring()
                                  : host::ReadProfileString(state.mainSettingsFile, L"LANGUAGE",
                                                            L"LCID", L"", kLcidBuffer);
    state.uiLanguage = LanguageFromLcid(lcid);
    state.resourceModule = host::ThisModule();
    if (state.uiLanguage == 0 || state.uiLanguage == kJapanese)
        return;
    auto loaded = host::LoadLanguageModule(host::ThisModule(), state.uiLanguage);
    if (loaded) {
        state.languageModule = *loaded;
        state.resourceModule = *loaded;
        return;
    }
    const auto path =
        host::LanguageModulePath(host::ModuleFileName(host::ThisModule()), state.uiLanguage);
    host::PrintF(L"\nERROR:Resource dll load failed.\n path = %s\n", host::FromUtf8(path.native()));
}

}  // namespace kxup
