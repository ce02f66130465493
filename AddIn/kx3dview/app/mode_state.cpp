#include "AddIn/kx3dview/app/mode_state.h"

#include "AddIn/kx3dview/app/exports_state.h"
#include "AddIn/kx3dview/app/strings.h"

#include "host/editor/command_line.h"

namespace kx3d {

Mode& ModeState()
{
    static Mode mode;
    return mode;
}

ChangeCallback& ReactorSlot()
{
    static ChangeCallback slot = nullptr;
    return slot;
}

void SwitchRealTime()
{
    Mode& mode = ModeState();
    mode.realTime = !mode.realTime;
    // A listener may go away while it is told (a frame window closing): tell a copy.
    const auto listeners = mode.realTimeListeners;
    for (const auto& listener : listeners)
        listener();
    host::Print(L"\n" + LoadText(res::kRealTimeIs) + (mode.realTime ? L"On" : L"Off") +
                LoadText(res::kSwitchedTo) + L"\n");
}

void SwitchRealTimeOn()
{
    if (!ModeState().realTime)
        SwitchRealTime();
}

}  // namespace kx3d
