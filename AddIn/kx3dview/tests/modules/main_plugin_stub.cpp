// Tarvo.arx for the add-in's tests, loaded as a plain module beside it: the main plug-in's
// settings-file and settings-value queries over a settings file the test names, and a menu
// export that keeps a copy of what it is handed. The real plug-in's menu export does nothing, so
// the tests look at the menu here.
#include "AddIn/kx3dview/tests/modules/main_plugin_stub.h"

#include "hostutil/files_core.h"

namespace {

struct StubState {
    std::wstring settingsFile;
    MainStubMenuCalls menu;
};
StubState& State()
{
    static StubState state;
    return state;
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] void MainStubUseSettings(const wchar_t* settingsFile)
{
    State().settingsFile = settingsFile;
}

[[gnu::visibility("default")]] const MainStubMenuCalls* MainStubMenu()
{
    return &State().menu;
}

[[gnu::visibility("default")]] const wchar_t* KXAddinGetIniFile() noexcept
{
    return State().settingsFile.c_str();
}

[[gnu::visibility("default")]] int KXAddinGetConfigData(const wchar_t* section, const wchar_t* key,
                                                        std::wstring& value) noexcept
{
    const auto found = hostutil::ReadEnvText(State().settingsFile, section, key);
    if (!found)
        return -1;
    value = *found;
    return 0;
}

[[gnu::visibility("default")]] void KXAddinAddMenu(const std::vector<KXMenuParam>* items,
                                                   const wchar_t* group) noexcept
{
    MainStubMenuCalls& menu = State().menu;
    ++menu.calls;
    menu.group = group != nullptr ? group : L"";
    menu.items = items != nullptr ? *items : std::vector<KXMenuParam>{};
}

}  // extern "C"
