// The flexible-duct route drag of KX_MAKE_KATOU: the set-up run before the drag (route folder,
// data root, scale factors, the route callback list with the start callback), the start
// callback that fixes where the route begins, and the segment callback that draws the rest. The
// callbacks have the shape KDuctRouteCallback (kduct_drag_setup_state.h) and the palette runs
// them through CKDuctView_RelayDragMessage. Main thread only.
#pragma once

#include "tarvo/flexduct/kduct/kduct_drag_setup_state.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// The set-up: the route folder from string 1581 (kept when empty), the callback list emptied;
// without key 標準部品 of [環境設定] the list stays empty and the data root keeps its value;
// otherwise the start callback is entered, the band factor of the drawing scale gives the display
// factor (band x scale / 100) and the drag scale (display factor x detail factor), which the
// route rules get too, and the data root becomes "<standard parts><route folder>\".
void KDuctCore_PrepareRouteDrag();

// The engine's startShapeSel := the selection of the palette's shape list, which the drag-mode
// flag follows. Taken at the route start and after each committed segment.
void KDuctCore_TakeShapeSelection(const CKDuctView& palette);

// The route start: fixes the route's start at a located part or an accepted point, primes the
// drag state from the part and the palette and replaces itself by the segment callback. 1 when
// nothing was taken (a pointer move before the first point, a locked layer, no rubber band);
// 0 when the start was taken, or refused with a message while the drag goes on.
int KDuctCore_RouteStartCallback(dragdata* drag, host::ObjectIdList& routeParts,
                                 CKDuctView* palette, int accepted);

// Every drag notification after the start (kduct_segment_drag*.cpp). In a linked section drawing
// the drag point's Y is made whole first. A pointer move keeps the rubber band, its hatched piece
// and the fitting preview at the route's last part in step with the pointer and the palette; a
// located part is checked, snapped onto and the drag ended at the snap point; an accepted point
// commits the segment (KDuctCore_CommitRoute) and goes on with a new rubber band, or joins the
// route to its located target (KDuctCore_JoinLocatedTarget). 0 handled, 1 the route was joined
// and is finished, -1 when the drag's last preview is not a line (the rubber band).
int KDuctCore_RouteSegmentCallback(dragdata* drag, host::ObjectIdList& routeParts,
                                   CKDuctView* palette, int accepted);

// The one-shot callback a start fitted to a located part arms: at an accepted point the route's
// last piece is set from its joined connection point to the point the fitting remembered, the
// list gets the segment callback back and the rubber band is placed; then, at every call, the
// segment callback's result for the same arguments.
int KDuctCore_RouteEndPointCallback(dragdata* drag, host::ObjectIdList& routeParts,
                                    CKDuctView* palette, int accepted);

// 0 when the object is a block reference and was moved by vector; -1 when it cannot be opened
// for write or is no block reference.
int KDuctCore_MoveBlockByVector(host::ObjectId id, const host::Vector3d& vector);

// The body of KX_MAKE_KATOU: the set-up, a drag with its first rubber band and the drawing aids'
// readout (KDuctCore_EnableRouteReadout), run with the palette relaying its notifications to the route callbacks (by messages to the palette's window
// when it has one, else by callbacks); the command returns when the drag ends. Without a
// flexible-duct palette it prints why and draws nothing.
void KDuctView_MakeFlexRoute();

// The palette's answers to the route drag, the same for both forms of the drag (the palette
// window's messages, the record's callbacks). An accepted point: Enter without a point (jig
// status -1) ends the route (KX_MAKE_KATOU queued again while 経路継続 is "ON"), otherwise the
// route callbacks run, and one of them may end it; 0 when the route ended (the drag ends), 1 when
// the drag goes on. Escape ends the route: 0. A route's end makes its drawn parts one route group,
// watches its wiring heights and finishes its straight pieces (after Escape only once the riser
// end is built). A pointer move and the undo keyword go to the route callbacks and the segment
// undo.
int KDuctView_OnDragAccept(CKDuctView& palette, dragdata* drag);
int KDuctView_OnDragCancel(CKDuctView& palette);
void KDuctView_OnDragMove(CKDuctView& palette, dragdata* drag);
void KDuctView_OnDragUndo(CKDuctView& palette, dragdata* drag);

namespace tarvo::duct::flex {

// The flexible-duct palette the route command draws from: set by the palette while it is shown,
// null otherwise. Not owned.
CKDuctView* KDuctPalette();
void SetKDuctPalette(CKDuctView* palette);

// The band factor of a drawing scale: 1 from 1 to below 30, 1.25 from 30 to below 100, 1 from
// 100 to below 200, 0.8 otherwise (below 1 too).
double BandFactorForScale(double scale);

// The route callback list's operations.
void ClearKDuctRouteCallbacks();
void AppendKDuctRouteCallback(KDuctRouteCallback callback);
// Replaces the first entry (appends when the list is empty).
void ReplaceFirstKDuctRouteCallback(KDuctRouteCallback callback);
// Empties the list and enters callback as its only entry.
void ReplaceKDuctRouteCallbacks(KDuctRouteCallback callback);
const std::vector<KDuctRouteCallback>& KDuctRouteCallbacks();

}  // namespace tarvo::duct::flex
