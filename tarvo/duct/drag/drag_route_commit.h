// The route commit a drag step hands its finished segments to. The route layer above commits
// routes and registers its commit when the plug-in loads (InstallDragRouteCommit, route_commit.h);
// until then nothing is committed. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::duct {
struct DuctPaletteModel;
}
struct dragdata;

namespace tarvo::duct {

// Commits the drag's preview entities into route as the route drawing does after each segment.
using DragRouteCommitRoutine = void (*)(dragdata* record, host::ObjectIdList& route,
                                        DuctPaletteModel* palette);

// Registers the routine (null takes it back).
void SetDragRouteCommitRoutine(DragRouteCommitRoutine routine);
// The registered commit with these arguments; false, with nothing committed, when none is
// registered.
bool CommitDraggedRoute(dragdata* record, host::ObjectIdList& route, DuctPaletteModel* palette);

}  // namespace tarvo::duct
