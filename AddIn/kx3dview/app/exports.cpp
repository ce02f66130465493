// The add-in's exports, bound by other modules by this module's file name and the export name.
// Each is a thin firewall over the add-in's own state and functions.
#include "AddIn/kx3dview/app/exports_state.h"
#include "AddIn/kx3dview/app/mode_state.h"
#include "AddIn/kx3dview/app/startup.h"
#include "AddIn/kx3dview/settings/env3d.h"
#include "AddIn/kx3dview/update/model_update.h"
#include "AddIn/shared/module_entry.h"

#include "host/base/result.h"

#include <type_traits>

host::PlugInApp& kxaddin::ThisAddInApp()
{
    static kx3d::Kx3dViewApp app;
    return app;
}

extern "C" {

// The real-time update flag.
[[gnu::visibility("default")]] bool kx3DRealTime()
{
    return kx3d::ModeState().realTime;
}

// Sets the real-time flag, and nothing else (the frame windows' titles stay as they are).
[[gnu::visibility("default")]] void setkx3DRealTime(bool on)
{
    kx3d::ModeState().realTime = on;
}

// Stores the change callback (null removes it) and returns it.
[[gnu::visibility("default")]] kx3d::ChangeCallback setkx3DReactor(
    kx3d::ChangeCallback callback)
{
    kx3d::ReactorSlot() = callback;
    return callback;
}

// The model update for the caller's list of changed objects, read during the call only; a null
// list refreshes the 3D document like an empty one.
[[gnu::visibility("default")]] void KX3D_AddModDel(KX3DParamList* changes)
{
    (void)host::Guarded(0, [&] {
        kx3d::UpdateModelForChanges(changes != nullptr ? *changes : KX3DParamList());
        return 0;
    });
}

// Appends the rule of one text line to the round-part rules; true when the line was taken.
[[gnu::visibility("default")]] bool kx3dAddPipes(const wchar_t* line)
{
    if (line == nullptr)
        return false;
    try {
        return kx3d::Env().circular.addLine(line);
    } catch (...) {
        return false;
    }
}

}  // extern "C"

static_assert(std::is_same_v<decltype(&KX3D_AddModDel), KX3DRefreshFunction>,
              "KX3D_AddModDel is called through the change queue's refresh type");
