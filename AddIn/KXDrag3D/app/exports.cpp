// KXDrag3D.arx's exports: the host's entry, its API version, the suite's add-in marker, the
// double-click editing the main plug-in calls and the display query the 3D view looks up. Each
// is a thin firewall over the add-in's own functions.
#include "AddIn/KXDrag3D/app/addin_state.h"
#include "AddIn/KXDrag3D/app/double_click_3d.h"
#include "AddIn/KXDrag3D/app/drag3d_app.h"
#include "AddIn/shared/module_entry.h"

#include "host/db/entity.h"

host::PlugInApp& kxaddin::ThisAddInApp()
{
    static kxdrag3d::CDrag3DApp app;
    return app;
}

extern "C" {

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
