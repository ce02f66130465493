#include "AddIn/shared/language_texts.h"

#include "AddIn/shared/language_module.h"
#include "hostutil/files_core.h"

#include "host/base/modules.h"
#include "host/base/numbers.h"
#include "host/base/text.h"

namespace kxaddin {

namespace {

struct LanguageState {
    bool registered = false;
    int languageId = 1041;
    host::ModuleHandle languageModule{};
};

LanguageState& Language()
{
    static LanguageState state;
    return state;
}

void RegisterOwn(std::span<const host::StringEntry> own)
{
    LanguageState& state = Language();
    if (!state.registered)
        state.registered = host::RegisterStringTable(host::ThisModule(), own) == host::Status::Ok;
}

// [LANGUAGE] LCID of the main settings file when it gives one, else the host's language.
int ChosenLanguage(const std::wstring& settingsFile)
{
    if (!settingsFile.empty()) {
        const auto lcid = hostutil::ReadEnvText(settingsFile, L"LANGUAGE", L"LCID");
        if (lcid && !host::Trim(*lcid).empty())
            return host::WtoI(*lcid);
    }
    return host::UiLanguageId();
}

}  // namespace

void SelectLanguage(std::span<const host::StringEntry> own, const std::wstring& settingsFile)
{
    RegisterOwn(own);
    FreeLanguage();
    LanguageState& state = Language();
    state.languageId = ChosenLanguage(settingsFile);
    state.languageModule = LoadLanguageModuleFor(state.languageId);
}

void FreeLanguage()
{
    LanguageState& state = Language();
    if (state.languageModule)
        (void)host::UnloadModule(state.languageModule);
    state.languageModule = {};
}

bool HasLanguageModule()
{
    return static_cast<bool>(Language().languageModule);
}

host::ModuleHandle SelectedResourceModule()
{
    return Language().languageModule ? Language().languageModule : host::ThisModule();
}

std::wstring LoadText(std::span<const host::StringEntry> own, unsigned id)
{
    RegisterOwn(own);
    const LanguageState& state = Language();
    if (state.languageModule) {
        if (auto text = host::LoadResourceString(state.languageModule, id))
            return *text;
    }
    return host::LoadResourceString(host::ThisModule(), id).value_or(std::wstring());
}

int LanguageId()
{
    return Language().languageId;
}

}  // namespace kxaddin
