// The sample steps of the route-edit drag: where each moving piece goes for the cursor, how the
// parts at its ends slide along their own legs onto the moved line, how the pieces tied to them
// stretch, and how the extra objects follow. Main thread only, inside the drag.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CDrag;

namespace tarvo::routeedit {

struct RouteEditModel;
struct RouteEditPiece;

// The point moves to its foot on the line through the part's first two connection points
// (whole-degree normal); unchanged with fewer. 0.
int ProjectOntoPartAxis(host::ObjectId part, host::Point3d& point);

// A block reference's X scale is negated; nothing for other objects.
void MirrorBlockX(host::ObjectId id);
// 0 with the block reference placed at point (also when it cannot be opened: nothing done); -1
// when the object is no block reference.
int SetBlockPosition(host::ObjectId id, const host::Point3d& point);

// A stretched piece's two ends after the sample: each end at a moved part takes that part's
// moved point by the links' rules (one link, or both when the record follows both).
void StretchedPieceEnds(const RouteEditModel& model, const RouteEditPiece& piece,
                        host::Point3d& a, host::Point3d& b);

// The sample: the pieces that move whole go to the cursor (snapped, held at the chosen elbow,
// along their axis in edit mode 2), their parts follow, tied pieces stretch, the extra objects
// follow and flipped fittings are mirrored.
void MoveRouteEditSample(CDrag& drag, RouteEditModel& model, const host::Point3d& cursor);

// The sample of a symbol or equipment between two routes in line: each moving part slides along
// its route to the cursor's line across it, the pieces tied to it by one end stretch, the extra
// objects follow.
void MoveStraightThroughSample(CDrag& drag, RouteEditModel& model, const host::Point3d& cursor);

// The extra objects after the model's previews follow movedReferencePoint; with acrossPiece a
// picked route piece takes them across itself only. Keeps the translation as lastDragTransform.
void MoveExtraObjects(CDrag& drag, const RouteEditModel& model, bool acrossPiece, bool takeScale);

}  // namespace tarvo::routeedit
