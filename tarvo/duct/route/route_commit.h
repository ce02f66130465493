// The commit of a duct route drawing: the preview entities of the drag become route pieces,
// fittings and symbols in the drawing, joined to the route drawn so far, with their records, the
// engine state the next segment needs, the route group and the palette's lists. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

namespace tarvo::duct {
struct DuctPaletteModel;
}
struct dragdata;

// Walks the drag's preview entities in order and commits every enabled one (see
// tarvo::duct::CommitRoute). route is the route piece list, changed in place; unused is ignored
// (callers pass 1); endPoint (may be null) receives the far end of the last straight piece
// committed; firstThree 0 makes the first three committed objects skip the hidden-line step;
// sectionHeight 1 takes the palette's height from the drag point in a section drawing. Always 0:
// the outcome is the route piece list and the engine state.
int DuctCore_CommitRoute(dragdata* record, host::ObjectIdList& route,
                         tarvo::duct::DuctPaletteModel* palette, int unused,
                         host::Point3d* endPoint, int firstThree, int sectionHeight);

namespace tarvo::duct {

struct RouteCommitRequest {
    host::Point3d* endPoint = nullptr;
    bool firstThree = true;
    bool sectionHeight = true;
};

// Registers the commit of a drag's segments that the drag steps call (drag_route_commit.h):
// DuctCore_CommitRoute with the arguments the route drawing passes.
void InstallDragRouteCommit();

// The commit itself. 3D updates are suspended for its run and resumed on every path; the preview
// is empty afterwards. Without a drag record nothing happens.
void CommitRoute(dragdata* record, host::ObjectIdList& route,
                 tarvo::duct::DuctPaletteModel* palette, const RouteCommitRequest& request);

}  // namespace tarvo::duct
