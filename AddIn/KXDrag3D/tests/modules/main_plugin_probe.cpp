// Tarvo.arx for the add-in's tests, loaded as a plain module beside it: the settings-file query
// over a file the test names, the running command's text the test sets, and the command-menu
// hooks, whose last call it keeps for the test to look at.
#include "host/db/ids.h"

#include <string>

class CCmdsContextMenu;
namespace host {
class ClassInfo;
class Menu;
}  // namespace host

// The hook types as the main plug-in declares them.
using CmdMenuBuilder = host::Menu* (*)(const host::ClassInfo*, const host::ObjectIdList*,
                                       host::Menu*, CCmdsContextMenu*, void*);
using CmdMenuHandler = void (*)(unsigned, CCmdsContextMenu*, void*);

namespace {

struct ProbeState {
    std::wstring settingsFile;
    std::wstring command;
    CmdMenuBuilder builder = nullptr;
    CmdMenuHandler handler = nullptr;
    void* data = nullptr;
    int menuCalls = 0;
};
ProbeState& State()
{
    static ProbeState state;
    return state;
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] void MainProbeUse(const wchar_t* settingsFile, const wchar_t* command)
{
    State().settingsFile = settingsFile != nullptr ? settingsFile : L"";
    State().command = command != nullptr ? command : L"";
}

[[gnu::visibility("default")]] int MainProbeMenuCalls(void** data)
{
    *data = State().data;
    return State().menuCalls;
}

[[gnu::visibility("default")]] const wchar_t* KXAddinGetIniFile() noexcept
{
    return State().settingsFile.c_str();
}

[[gnu::visibility("default")]] const wchar_t* KxAddIn_cmdName() noexcept
{
    return State().command.c_str();
}

[[gnu::visibility("default")]] void KxAddCmdMenu(CmdMenuBuilder builder, CmdMenuHandler handler,
                                                     void* data) noexcept
{
    ProbeState& state = State();
    ++state.menuCalls;
    state.builder = builder;
    state.handler = handler;
    state.data = data;
}

[[gnu::visibility("default")]] CmdMenuBuilder KxGetCmdMenu() noexcept
{
    return nullptr;
}

}  // extern "C"
