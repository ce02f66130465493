// The start of a duct route drag on a picked straight route piece: whether the new duct
// continues the route from a free end of the piece or branches off it, the start point, the start
// values of the piece kept for the drag, and the first preview. Main thread only.
#pragma once

#include "host/geom/fwd.h"

class CDrag;
namespace tarvo::duct {
struct DuctPaletteModel;
}
struct dragdata;

// Works on the first entity of record's picked list; nothing without a record or with an empty
// list. Records the piece as the drag's start (start-from-piece flag, S401, SELV and SFLN; the two
// branch-source sizes reset) and stops when the piece has fewer than two connection points.
// startPoint and pickedPoint become the foot of the cursor on the piece's line, and stay so for a
// part that is no duct route piece (no preview then). For a duct piece: without a route group, or
// with allowEndStart set and fewer than two parts connected, the start is an end of the piece
// (the nearer one, or the one away from the single connected part) and the preview is the
// continuation (situation 0); otherwise a piece connected at both ends, or any grouped piece with
// allowEndStart 0, gives the branch (situation 1) from the foot, and a piece connected at one end
// the continuation from its free end. The preview gets the start point, the piece's ends, the
// picked point and secondPoint.
void DuctCore_StartDragFromPiece(int allowEndStart, dragdata* record, host::Point3d& startPoint,
                                 CDrag* drag, tarvo::duct::DuctPaletteModel* palette,
                                 host::Point3d& pickedPoint, const host::Point3d& secondPoint);
