// KXDrag3D.arx's exports: the host's entry, its API version, the suite's add-in marker, the
// double-click editing the main plug-in calls and the display query the 3D view looks up. Each
// is a thin firewall over the add-in's own functions.
#include "AddIn/KXDrag3D/app/addin_state.h"
#include "AddIn/KXDrag3D/app/double_click_3d.h"
#include "AddIn/KXDrag3D/app/drag3d_app.h"

#include "host/db/entity.h"
#include "host/editor/plugin.h"

namespace {

kxdrag3d::CDrag3DApp& App()
{
    static kxdrag3d::CDrag3DApp app;
    return app;
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    return host::RunEntry(App(), message, appId);
}

[[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}

// The marker by which the main plug-in's add-in loader knows a suite add-in.
[[gnu::visibility("default")]] const wchar_t* KxAddIn_$$6525dim() noexcept
{
    return L"KX Add In Application";
}

// A double click on entity at point (world x, y, z) for the double-click editor.
[[gnu::visibility("default")]] void KcDclick3D(host::Entity* entity, const double* point)
{
    kxdrag3d::CKxDrag3D* companion = kxdrag3d::AddInState().companion.get();
    if (entity == nullptr || point == nullptr || companion == nullptr)
        return;
    try {
        kxdrag3d::StartDoubleClickEdit(*companion, *entity,
                                       host::Point3d(point[0], point[1], point[2]));
    } catch (...) {
        // A failing edit leaves the main plug-in's own double-click editing to run.
    }
}

// The 3D view asks it before switching a layer's display; kept doing nothing, answering 0.
[[gnu::visibility("default")]] int KxShowDisp3D()
{
    return 0;
}

}  // extern "C"
