// The first callback of every pipe drag: where the route starts (a free point, a picked part, a
// route piece, a symbol), the shared drag state reset, the first preview set, and the hand-over
// to the segment callback. Main thread only.
#pragma once

#include "tarvo/pipe/engine/drag_callbacks.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

struct dragdata;
class CPipeView;

// The drag-start callback: phase 0 a move or a pick, 1 an accepted point. 0 the route started
// (or the drag waits on), 1 nothing to do here or the start refused.
int PipeComn_DragStart(dragdata* drag, host::ObjectIdList* routeParts, CPipeView* palette,
                       int phase);

// The entry the route drawing engine registers: the drag start.
inline constexpr PipeDragCallback PipeComn_EngineDragCallback = &PipeComn_DragStart;

// The route continued from a picked part (continue_from_picked.cpp): its values taken over into
// the palette; in a linked section drawing without the option ",ES" the height reference then
// stays at the pipe centre. 0 taken over; -1 when the part has no KX_LINK record of kind 0 or 1.
int PipeComn_ContinueFromPickedAtPoint(host::ObjectId part, const host::Point3d& point,
                                       CPipeView* palette);

// A level-change or slope symbol a route starts from in a section drawing is drawn on as a
// 90-degree elbow symbol: the part name of its block becomes "RBL9" with the old name's tail from
// its last "-" ("-99" without one). False when the name cannot be read or written.
bool PipeComn_TurnIntoElbowSymbol(host::ObjectId symbol);

// The route drawing engine at load: its callback becomes the one the palette's drags start with
// and its step back the one of the drag's undo keyword.
void PipeComn_InstallRouteDrawing();
