// Geometry, drag and view operations of the flexible-duct route engine: a line's crossing with
// a quadrilateral, block rotation, the arm lines of preview pieces, the rubber-band piece of the
// drag, the switch between its last two previews, the drag-mode flags and the view record.
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CDrag;
class CKDuctView;
struct dragdata;
namespace host {
class Entity;
class Line;
struct ViewParams;
}  // namespace host

// The crossing, nearest reference, of the segment start-end with the edges c1-c2, c1-c3, c2-c4
// and c3-c4 (none extended; of equal distances the earlier edge); the origin when it meets none.
host::Point3d& KDuctCore_IntersectLineWithQuad(host::Point3d& result,
                                               const host::Point3d& reference,
                                               const host::Point3d& c1, const host::Point3d& c2,
                                               const host::Point3d& c3, const host::Point3d& c4,
                                               const host::Point3d& start,
                                               const host::Point3d& end);

// The block reference's rotation in degrees; 0 when it cannot be opened or is no reference.
double KDuctCore_GetBlockRotation(host::ObjectId id);

// flag 0: the line runs from p1 (z 0) as far as p1 lies from p3, along angle (less 360 when 360
// or more); p2 and p3 become its far end. flag 1: both ends at the origin, p2 and p3 the point
// that far from the origin along angle.
void KDuctCore_UpdateArmLine(host::Line& line, double angleDeg, const host::Point3d& p1,
                             host::Point3d& p2, host::Point3d& p3, int flag);
// The same with the engine's symbol length for the distance.
void KDuctCore_UpdateArmLineFixed(host::Line& line, double angleDeg, const host::Point3d& p1,
                                  host::Point3d& p2, host::Point3d& p3, int flag);

// A new piece block reference and the line p1-p2 appended to the drag under "RT " and the
// palette's preview tag; the line, or null when nothing could be made.
host::Entity* KDuctCore_MakeDragLine(const host::Point3d& p1, const host::Point3d& p2,
                                     dragdata* drag, CKDuctView& palette);

// Of the drag's last two previews: flag set shows the one before the last and hides the last;
// flag clear the reverse. Nothing with fewer than two.
void KDuctCore_SwitchLastDragPiece(CDrag& drag, int flag);

// single := 1 when the drag started with a shape selection (startShapeSel not 0), else 0;
// second := 0.
void KDuctCore_GetDragMode(const void* unused, int& single, int& second);

// Fills the view record from the current view (the centre is left to the caller).
void KDuctCore_SetViewRecord(host::ViewParams& view);
