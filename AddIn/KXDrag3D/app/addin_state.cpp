#include "AddIn/KXDrag3D/app/addin_state.h"

#include "AddIn/KXDrag3D/companion/companion.h"
#include "AddIn/KXDrag3D/display/viewport_guard.h"

#include "hostutil/drag/drag.h"

#include "host/ui/message_filters.h"

namespace kxdrag3d {

Drag3dState& AddInState()
{
    static Drag3dState state;
    return state;
}

void ResetAddInState()
{
    Drag3dState& state = AddInState();
    if (state.filter && state.filterAttached)
        (void)host::RemoveSelectionFilter(state.filter.get());
    state.filterAttached = false;
    state.filter.reset();
    if (state.companion && CDrag::notifyWnd() == state.companion.get())
        CDrag::notifyWnd(nullptr);
    (void)host::RemoveWindowMessageFilter(FilterCompanionMessage);
    state.companion.reset();
    state.viewportSwitchQueued = false;
}

}  // namespace kxdrag3d
