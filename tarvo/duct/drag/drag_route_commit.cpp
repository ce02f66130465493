// The route commit the drag steps hand their segments to.
#include "tarvo/duct/drag/drag_route_commit.h"

namespace tarvo::duct {
namespace {

DragRouteCommitRoutine& Registered()
{
    static DragRouteCommitRoutine routine = nullptr;
    return routine;
}

}  // namespace

void SetDragRouteCommitRoutine(DragRouteCommitRoutine routine)
{
    Registered() = routine;
}

bool CommitDraggedRoute(dragdata* record, host::ObjectIdList& route, DuctPaletteModel* palette)
{
    if (Registered() == nullptr)
        return false;
    Registered()(record, route, palette);
    return true;
}

}  // namespace tarvo::duct
