// The redraw of a route piece the lump move moved, stretched or laid anew: its notes and
// hidden-line gaps, taken before the move, come back on the piece between its new connection
// points. Main thread only.
#pragma once

#include "tarvo/routeedit/edit/rebuild/piece_snapshot.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::equipment {

// What the redraw needs of a piece, taken before it moves.
struct MovedPieceRun {
    tarvo::routeedit::RoutePieceSnapshot snapshot;  // notes (block coordinates) and gaps (world)
    host::Point3d oldInsertion;
    std::vector<host::Point3d> oldEnds;  // connection points
    bool collected = false;
};

// The piece's run before the move; not collected for a piece that is no readable block
// reference.
MovedPieceRun CollectMovedPieceRun(host::ObjectId piece);

// Redraws piece (the moved piece or the one laid in its place) between its connection points
// with the run taken before the move. When its direction stayed: with only its first end moved
// the notes keep their place in the drawing; with both ends moved the gaps go along with it.
// The run's copies and points are used up; nothing without a collected run and two old and two
// new connection points.
void RedrawMovedPiece(host::ObjectId piece, MovedPieceRun& run);

}  // namespace tarvo::equipment
