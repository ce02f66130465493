// The drag of one route edit: the picked part's model is built, its entities are hidden while
// their preview copies follow the cursor (the moving piece across its axis, a one-route symbol
// along it, pieces at moved parts stretching), and when the drag ends the drawing is left as it
// was. Main thread only; the drag is modal.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

class CDrag;
struct dragdata;

namespace tarvo::routeedit {

struct RouteEditModel;

// Edits the part (mode 0 equipment, 1 route piece, 2 a symbol ending one route, 3 a symbol
// between two routes in line) of the group. 0 when the drag ran, whatever the user did in it; -1
// when the edit was refused before it. The mirror watch is off while it runs and on again after
// it on every path.
int RouteEdit_DragEdit(int mode, host::ObjectId group, host::ObjectId part, int routeKind);

// The drag's callbacks (the model is the drag's user data). The keywords: "DD" takes the
// dimensions measuring the model's parts out of the drag and shows them again, "ED" puts them
// back (once each); "WM" drags further selected objects along; "LC" holds the moving piece at a
// picked elbow and accepts once the elbow is found again; any other keyword does nothing.
void RouteEdit_OnDragStart(dragdata* data);
// The start step on the drag: editing a route piece its axis becomes the reference line (the base
// point its middle); editing equipment the reference point is its connection point nearest the
// start point (the insertion point without one), with a line across the route when the
// equipment is linked. The host's answer to setting LASTPOINT (0 set, -1 not); edit modes 2 and 3
// change nothing and answer the mode.
int StartRouteEditDrag(CDrag& drag);
void RouteEdit_OnDragMove(dragdata* data);
void RouteEdit_OnDragMoveStraight(dragdata* data);
int RouteEdit_OnDragKeyword(dragdata* data);
int RouteEdit_OnDragCancel(dragdata* data);
int RouteEdit_OnDragAccept(dragdata* data);

// The dimensions measuring a member of the model with a KX_LINK record (the member's
// KX_DIMENSION names them, and theirs name it back) join the drag, the members, the extra
// selection and the dimension objects, hidden while their clones stand in; the option DD is
// offered once there is one. Members are hidden too.
void CollectDraggedDimensions(CDrag& drag, RouteEditModel& model);

// Puts back what the edit's set-up changed before the drag: the rotation (and position) of the
// parts it turned or moved, and the provisional pieces it made, erased from the last (out of
// their route groups, their blocks when no longer used).
void UndoRouteEditSetUp(RouteEditModel& model);

// Shows again the entities the edit hid, deletes the previews with their block copies, frees
// the records and empties the extra selection; safe to run twice.
void EndRouteEditDrag(dragdata* data, RouteEditModel& model);

// The snap distance of the drag: twice the drawing aids' distance correction, at least 100.
double RouteEditSnapDistance();

// point moves to its foot on the line through base along the part's first two connection points
// when it lies within the snap distance of it; 0 (also when the part has fewer points).
int SnapToPartAxisParallel(host::ObjectId part, const host::Point3d& base, host::Point3d& point);

// Switches the database reactor's mirror watch off (suspended) or on.
void SetMirrorWatchSuspended(bool suspended);

}  // namespace tarvo::routeedit
