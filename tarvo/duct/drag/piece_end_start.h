// What the drag-update handlers that continue a route from the end of a straight piece share:
// the piece's ends, the far end, the angles of the route and of the dragged line, the elbow of
// piece 0 and the stub from a fitting's outlet. Main thread only.
#pragma once

#include "tarvo/duct/drag/drag_update_steps.h"
#include "tarvo/duct/preview/level_piece_steps.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::duct {

// The geometry every piece-end handler starts from.
struct PieceEndFrame {
    host::Point3d first;  // the piece's ends P1 and P2
    host::Point3d second;
    host::Point3d farEnd;  // the end the new duct does not start from
    host::Point3d start;   // the dragged line: S, where the new duct starts, and E, the cursor
    host::Point3d end;
    double routeDeg = 0.0;  // P1 to P2
    double dragDeg = 0.0;   // S to E
    double turnDeg = 0.0;   // |route - drag|, a turn of exactly 180 counted as 0
    double length = 0.0;    // |S E| in the plan

    bool Turning() const { return turnDeg != 0.0; }
};

// The piece's ends: its route line's, else its first two connection points. false, with the
// points left as they were, when it has neither.
bool ReadPieceEnds(host::ObjectId piece, host::Point3d& first, host::Point3d& second);

// The piece's ends (its route line, else its first two connection points; the origin when it
// has neither) and the dragged line's angles.
PieceEndFrame ReadPieceEndFrame(host::ObjectId piece, const host::Line* line);

// Whole-degree angles as the on/off rules of the small-turn handler compare them.
struct WholeTurn {
    int routeDeg = 0;
    int dragDeg = 0;
    int turnDeg = 0;        // |route - drag| of the whole-degree angles
    bool straight = false;  // the route runs along the drag either way
};
WholeTurn WholeTurnOf(const PieceEndFrame& frame);

// Piece 0 as the elbow from the far end through S (the corner) to E in the shape given, and
// its table name in piece 0's text. The elbow's outlet (its insertion point), S when the piece
// is missing.
host::Point3d DrawPieceZeroElbow(dragdata* drag, const DragUpdateInputs& inputs,
                                 const PieceEndFrame& frame, int rectangular);

// The stub (piece 1, with its centre line piece 2 in double-line drawing) from `from` along
// angleDeg for length; its end, where the reducer sits.
host::Point3d DrawStub(dragdata* drag, const DragUpdateInputs& inputs, const host::Point3d& from,
                       double length, double angleDeg);

// Sets pieces 0 to 3 on (1) or off (0); -1 leaves a piece as it is.
void SetPiecesOn(dragdata* drag, int piece0, int piece1, int piece2, int piece3);

}  // namespace tarvo::duct
