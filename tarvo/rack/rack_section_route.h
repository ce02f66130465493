// The plan side of a rack route edited or drawn in a linked section drawing: after the section
// parts are committed, the plan part the edited section part stands for is re-made, or the whole
// route is built in the plan, and plan and section parts name each other through KX_PLANE. Runs
// in the section document; the plan document is current and locked only inside the call.
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

class CCRackView;
struct dragdata;

namespace tarvo::rack {

// How a section piece's slope reads for the plan: the ratio of rise over run (exactly 1 or -1
// within 0.99 to 1.01, 0 within 1e-10) and whether the piece runs vertically (no run).
struct RackSectionSlope {
    double ratio = 0.0;
    bool vertical = false;
};
RackSectionSlope RackSectionSlopeOf(const host::Point3d& first, const host::Point3d& second);

// A riser section's lower level when its S401 is empty: -1200 when the drawn line starts at y
// 1400 or higher, else 4000.
double RackRiserDefaultLevel(double lineStartY);

// Mirrors the section parts (in drawing order, the newest last) into the linked plan. With
// planHandle (the plan part the edited section part names in its KX_PLANE) one or two parts
// re-make that plan piece or riser; three or more parts ending in a straight piece (or in a bend
// after an equipment or "RB" start) build the whole route in the plan. The old plan part is
// erased only once its replacement exists, so a failed re-make leaves the plan as it was. New
// plan parts are appended to made when given. 0 when the route builder ran; -1 otherwise, also
// outside a section drawing or without a linked plan. The palette's continuation target is
// cleared, and set to a re-made plan piece and its moved end.
int RackCore_MirrorSectionRoute(dragdata& drag, const host::ObjectIdList& sectionParts,
                                CCRackView& palette, const std::wstring* planHandle,
                                int builderFlag, host::ObjectIdList* made);

// Makes RackCore_MirrorSectionRoute the rack route entry the commit and the section routines run.
void InstallRackSectionRoute();

}  // namespace tarvo::rack
