// The flexible-pipe route engine: the drag callbacks that draw a flexible pipe as straight route
// pieces ("RT" route-line blocks) joined by round bends ("RB" arc blocks) while the user clicks
// corner after corner. The palette (CKPipeView) is the drag's report window and walks the
// route callback list with every notification: flag 0 reports the current point (with the
// entities located under the cursor), flag 1 an accepted point. A callback answers 0 (handled,
// the drag goes on), 1 (the route is finished on an accepted point, or the report was not taken)
// or another value (the palette tries the next callback). Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

class CKPipeView;
struct dragdata;

namespace host {
class Line;
}

using KPipeRouteCallback = int (*)(dragdata* drag, host::ObjectIdList& drawn, CKPipeView& palette,
                                   int flag);

// The route callback list the palette walks; [start] from KX_MAKE_KPIPE until the start point is
// fixed, then [move/commit].
std::vector<KPipeRouteCallback>& KPipeCore_RouteCallbacks();

// Before a drag: the list holds the start callback alone, the engine state is reset and the
// display factor of the drawing scale is handed to the rule library.
void KPipeCore_SetUp();
// The start: a route line with a free end continues from that end, a route line without one
// starts a branch on it, equipment starts at its connection point nearest the cursor, a riser
// symbol at its insertion point; without a located entity the accepted point is the start. A
// locked current layer refuses the start (1).
int KPipeCore_StartCallback(dragdata* drag, host::ObjectIdList& drawn, CKPipeView& palette,
                            int flag);
// The move/commit step: the line preview follows the cursor with the bend preview at the last
// corner; an accepted point commits the previews; a route line or equipment under the cursor
// ends the route there.
int KPipeCore_TrackCallback(dragdata* drag, host::ObjectIdList& drawn, CKPipeView& palette,
                            int flag);
// While an end at equipment is proposed: on the accepted point the last piece is set to end at
// the corrected corner, then the move/commit step takes the point.
int KPipeCore_CorrectedEndCallback(dragdata* drag, host::ObjectIdList& drawn, CKPipeView& palette,
                                   int flag);
// The enabled previews as parts of the drawing: route lines (a piece in line with the last one
// lengthens it), bends and branches, with their KX_LINK and KX_ATTR records, in the route group
// of the drawing. The previews are removed afterwards. 0.
int KPipeCore_CommitPreviews(host::ObjectIdList& drawn, CKPipeView& palette);
// The drag's undo keyword: the last straight piece and the bends after it erased, the piece
// before them back to its corner, the line preview restarted there.
void KPipeCore_UndoLastStep(dragdata* drag, CKPipeView& palette);

// The route merge's maker: a route-line block along line with its length points a and b, its
// size and height note from the old piece's S120 and S401, hidden lines computed. 0; -1.
int KPipeCore_MakeRouteLine(host::ObjectId oldLine, host::Line* line, host::Point3d a,
                            host::Point3d b, host::ObjectId* newId, double* length);
// The route replace's maker: the pipe engine's route-piece rebuild.
int KPipeCore_ReplaceRouteLine(host::ObjectId oldLine, host::Line* line, host::Point3d a,
                               host::Point3d b, host::ObjectId* newId, double* length);

// The part kind of a part (kpipe_route_values.h PartKind); -1 for no program part.
int KPipeCore_GetPartKind(host::ObjectId part);
// The foot of the perpendicular from point onto the route line's segment: 0 found, 1 not.
int KPipeCore_FootOnRouteLine(host::ObjectId routeLine, const host::Point3d& point,
                              host::Point3d& foot);
