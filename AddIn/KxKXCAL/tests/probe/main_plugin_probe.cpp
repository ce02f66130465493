// A stand-in main plug-in for the add-in's tests, loaded as "Tarvo.ARX" (found as Tarvo.arx): it
// exports the settings file, the drawing scale and the menu hand-over only (every other export of
// the real one is absent), keeps what the add-in handed over and lets the test set what it answers.
#include "AddIn/KxKXCAL/app/main_plugin.h"

#include <string>
#include <vector>

namespace {

struct ProbeState {
    std::wstring iniFile;
    double scale = 1.0;
    std::wstring menuGroup;
    std::vector<KXMenuParam> menu;
    int menuCalls = 0;
};

ProbeState& State()
{
    static ProbeState state;
    return state;
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] const wchar_t* KXAddinGetIniFile() noexcept
{
    return State().iniFile.c_str();
}

[[gnu::visibility("default")]] double KXAddinGetScale() noexcept
{
    return State().scale;
}

[[gnu::visibility("default")]] void KXAddinAddMenu(const std::vector<KXMenuParam>* items,
                                                   const wchar_t* group) noexcept
{
    ++State().menuCalls;
    State().menuGroup = group != nullptr ? group : L"";
    State().menu = items != nullptr ? *items : std::vector<KXMenuParam>{};
}

[[gnu::visibility("default")]] void TarvoProbeSet(const wchar_t* iniFile, double scale) noexcept
{
    State() = ProbeState{};
    State().iniFile = iniFile != nullptr ? iniFile : L"";
    State().scale = scale;
}

// The last menu hand-over: the number of calls, the group and the entries.
[[gnu::visibility("default")]] int TarvoProbeMenu(std::wstring* group,
                                                  std::vector<KXMenuParam>* entries) noexcept
{
    *group = State().menuGroup;
    *entries = State().menu;
    return State().menuCalls;
}

}  // extern "C"
