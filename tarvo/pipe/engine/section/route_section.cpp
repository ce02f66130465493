// The slot of the pipe section engine's drawing.
#include "tarvo/pipe/engine/section/route_section.h"

namespace {

// Keeps one process-wide drawer pointer in a function-local static and forwards each section
// request to it; while the pointer is null, no drawer is called and default extents are returned.
tarvo::pipe::RouteSectionDrawer& RouteSectionSlot()
{
    static tarvo::pipe::RouteSectionDrawer drawer = nullptr;
    return drawer;
}

}  // namespace

namespace tarvo::pipe {

void SetRouteSectionDrawer(RouteSectionDrawer drawer)
{
    RouteSectionSlot() = drawer;
}

}  // namespace tarvo::pipe

host::Extents3d PipeComn_DrawRouteSection(const tarvo::pipe::RouteSectionRequest& request)
{
    const tarvo::pipe::RouteSectionDrawer drawer = RouteSectionSlot();
    return drawer != nullptr ? drawer(request) : host::Extents3d();
}
