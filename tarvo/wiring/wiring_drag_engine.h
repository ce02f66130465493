// The wiring drag's step handlers: where the route starts (equipment, a wiring piece, a symbol
// or free space), the rubber line and corner arc shown while the cursor moves, the snap to
// equipment or a piece under the cursor, the commit at each accepted point and what the
// route's end means for the palette; and the step back. Main thread only.
#pragma once

#include "tarvo/wiring/wiring_drag_state.h"

#include "host/geom/point_vector.h"

namespace host {
class Arc;
class Line;
}  // namespace host

// Results of the step handlers: 0 the route stays open; -1 the point is ignored; 1 the route
// ends; 2 it ends at equipment; 3 it also began at equipment; 4 it ends with a pair to connect.
namespace tarvo::wiring {

// The display factor at drawing scale s: s by its range factor (x 1.25 for 30 <= s < 100, x 0.8
// below 1 and from 200 on), over 100.
double WiringDisplayFactor(double drawingScale);

}  // namespace tarvo::wiring

// Before the drag starts: the first-point handler in charge and the display factor set.
void WiringDrag_Begin();
int WiringDrag_FirstPoint(dragdata& drag, host::ObjectIdList& route, CWiringView& palette,
                          int accepted);
int WiringDrag_NextPoint(dragdata& drag, host::ObjectIdList& route, CWiringView& palette,
                         int accepted);
// After the cursor snapped to equipment or a riser: the accepted point lays the last piece anew to
// the held corner, then the route ends there as the next-point handler decides.
int WiringDrag_AfterEquipmentEnd(dragdata& drag, host::ObjectIdList& route, CWiringView& palette,
                                 int accepted);
// The wire a route end works from when no drag picked it (the end-mark command's picked piece).
void SetRouteStartPiece(host::ObjectId piece);
// Keyword "U": the last piece made in this drag goes, with the symbols after it; the route goes
// on from where it began.
void WiringDrag_StepBack(dragdata& drag, CWiringView& palette);

// Preview entities tagged "RT <wire table>" on the current layer.
host::Line* WiringDrag_AddRubberLine(const host::Point3d& start, const host::Point3d& end,
                                     dragdata& drag, const CWiringView& palette);
host::Arc* WiringDrag_AddCornerArcPreview(dragdata& drag, const CWiringView& palette);
// The drag's first arc fitted as the corner between the last route piece and the rubber line,
// from the palette's radius; hidden when no fillet is found. The palette's pattern group follows
// the corner (0 at a left one-sided branch off a piece, 1 after a branch symbol, 0 after another
// symbol, else none).
void WiringDrag_FitCornerArc(dragdata& drag, const host::ObjectIdList& route,
                             CWiringView& palette, const host::Line& rubber);
// The first arc of the preview (its index into index when given); the last enabled line whose
// text does not begin "RB2".
host::Arc* WiringDrag_FindArc(const dragdata& drag, int* index = nullptr);
host::Line* WiringDrag_FindRubberLine(const dragdata& drag);
