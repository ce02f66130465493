// Tarvo.arx for the add-in's tests, loaded as a plain module beside it: the main plug-in's
// settings-file and settings-value queries over a settings file the test names, and a menu
// export that keeps a copy of what it is handed. The real plug-in's menu export does nothing, so
// the tests look at the menu here.
#include "AddIn/kx3dview/tests/modules/main_plugin_stub.h"

#include "hostutil/files_core.h"
#include "hostutil/xdata_core.h"

#include <map>

namespace {

struct StubState {
    std::wstring settingsFile;
    MainStubMenuCalls menu;
    std::map<std::uint64_t, host::ObjectIdList> links;  // part id bits -> its linked parts
    std::wstring project;      // the current drawing's project name
    std::wstring floor1Level;  // the level of floor "1F" in the project file; empty: no such floor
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

// The parts the main plug-in links to a part, as the test sets them.
[[gnu::visibility("default")]] void MainStubSetLinks(host::ObjectId part,
                                                     const host::ObjectIdList* linked)
{
    State().links[part.Bits()] = linked != nullptr ? *linked : host::ObjectIdList{};
}

[[gnu::visibility("default")]] void MainStubClearLinks()
{
    State().links.clear();
}

[[gnu::visibility("default")]] void KXAddinGetLinkRoot(int, host::ObjectId part,
                                                       host::ObjectIdList* ids) noexcept
{
    if (ids == nullptr)
        return;
    const auto found = State().links.find(part.Bits());
    if (found != State().links.end())
        *ids = found->second;
}

[[gnu::visibility("default")]] int KXAddinGetAttLinkData(host::ObjectId part,
                                                         host::StringList& fields) noexcept
{
    const auto link = hostutil::XDataStrings(part, L"KX_LINK");
    if (!link || link->empty())
        return -1;
    fields = host::Split(link->front(), L"|");
    return 0;
}

// The project and the level of its floor "1F", as the test sets them.
[[gnu::visibility("default")]] void MainStubSetProject(const wchar_t* project, const wchar_t* level)
{
    State().project = project != nullptr ? project : L"";
    State().floor1Level = level != nullptr ? level : L"";
}

[[gnu::visibility("default")]] int KXAddinGetProject(std::wstring* project) noexcept
{
    if (project != nullptr)
        *project = State().project;
    return 0;
}

[[gnu::visibility("default")]] int KXAddinGetProjectHeight(const wchar_t* project,
                                                           const wchar_t* floor,
                                                           std::wstring* floorLevel,
                                                           std::wstring* floorHeight) noexcept
{
    if (project == nullptr || floor == nullptr || State().project != project ||
        std::wstring(floor) != L"1F" || State().floor1Level.empty())
        return 0;
    if (floorLevel != nullptr)
        *floorLevel = State().floor1Level;
    if (floorHeight != nullptr)
        *floorHeight = L"3000";
    return 1;
}

}  // extern "C"
