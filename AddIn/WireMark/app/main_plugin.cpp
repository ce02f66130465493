#include "AddIn/WireMark/app/main_plugin.h"

#include "AddIn/WireMark/app/module_state.h"

#include "host/base/format.h"
#include "host/base/modules.h"
#include "host/base/profile.h"
#include "host/base/resources.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"

namespace wiremark {

namespace {

using GetIniFileFn = const wchar_t* (*)() noexcept;

constexpr std::size_t kLcidBuffer = 256;

int LeadingNumber(std::wstring_view text)
{
    long long value = 0;
    for (wchar_t c : text) {
        if (c < L'0' || c > L'9')
            break;
        value = value * 10 + (c - L'0');
        if (value > 0x7fffffff)
            return 0x7fffffff;
    }
    return static_cast<int>(value);
}

std::wstring MainSettingsFile()
{
    if (!host::FindLoadedModule(kMainModule))
        return {};
    const auto get = host::FindLoadedExportAs<GetIniFileFn>(kMainModule, "KXAddinGetIniFile");
    const wchar_t* file = get != nullptr ? get() : nullptr;
    return file != nullptr ? file : L"";
}

}  // namespace

int LanguageFromLcid(std::wstring_view lcid)
{
    return lcid.empty() ? host::UiLanguageId() : LeadingNumber(lcid);
}

void BindMainPlugin()
{
    WireMarkModuleState& state = ModuleState();
    state.mainSettingsFile = MainSettingsFile();
    const std::wstring lcid = state.mainSettingsFile.empty()
                                  ? std::wstring()
                                  : host::ReadProfileString(state.mainSettingsFile, L"LANGUAGE",
                                                            L"LCID", L"", kLcidBuffer);
    state.uiLanguage = LanguageFromLcid(lcid);
    state.resourceModule = host::ThisModule();
    if (state.uiLanguage == 0 || state.uiLanguage == 1041)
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

}  // namespace wiremark
