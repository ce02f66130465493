// The one list of the utility library's process-wide state and its reset.
#include "hostutil/process_state.h"

#include "hostutil/command_state_core.h"
#include "hostutil/commands_core.h"
#include "hostutil/window_hook.h"

namespace hostutil {

// Kept on purpose:
// - the library's resources (resources.cpp): started once from the UI language, with the
//   string table registered; EndModule ends them where a caller must;
// - the drag's option prompts (drag/drag_engine.cpp): loaded again from the resources by every
//   drag, so they never differ from the language's;
// - the drag's input-point filter object (drag/drag_filter.cpp): holds nothing of its own.
void ResetProcessState()
{
    // The watcher begun through ApiComn_CommandState listens to the editor until it ends.
    EndCommandWatch();
    EnableCommands(true);
    SetSelectionReplacement(nullptr);
    // The hook gives the subclassed window its own procedure back while the window still lives.
    if (CSubClassAcad::GetHookData().hook != 0)
        (void)CSubClassAcad::Uninstall();
    CSubClassAcad::GetHookData() = CSubClassData{};
    state::ResetDragClassState();
    state::ForgetLinetypeMisses();
}

}  // namespace hostutil
