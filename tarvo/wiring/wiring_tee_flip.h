// Turning drawn R-branch symbols to the other side of their branch: the symbol's arc mirrored
// about the branch line and fitted again between the run and the branch, the symbol's block
// replaced by one built from that arc, and the three wiring pieces joined to it rebuilt against
// it. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <functional>
#include <optional>

namespace host {
class Arc;
}

namespace tarvo::wiring {

// Whether the object is an R-branch symbol: a block reference whose KX_LINK field 0 is "3" and
// whose part name begins with "RBT-" (ignoring case).
bool IsWiringTee(host::ObjectId id);

// The points a symbol's arc is fitted by: the run's far ends A (beyond the piece joined at the
// symbol's base P) and B (beyond the piece at the arc's end on the run), P, and the branch's far
// end C.
struct TeeFitPoints {
    host::Point3d runA, runB, base, branchC;
};

// The six end points of the pieces joined to the symbol at its base and at the ends of the arc
// (world coordinates): the piece at the base, the piece parallel to it, then the branch. None
// when a piece is missing at the base or at either arc end.
std::optional<std::array<host::Point3d, 6>> FindTeePoints(host::ObjectId symbol,
                                                          const host::Arc& arc);
// The fitting points of the six points and the base.
TeeFitPoints TeeFitPointsOf(const std::array<host::Point3d, 6>& six, const host::Point3d& base);

// Fits the arc (keeping its radius, or a smaller one the wiring fillet shrinks it to) between
// the run A-B and the branch P-C on the side of sidePoint. 0; -1 when no arc fits.
int FitArcToLines(host::Arc& arc, const TeeFitPoints& fit, const host::Point3d& sidePoint);

// A new symbol reference at the base from the arc fitted as FitArcToLines does: the arc block
// with a connection point at the base and a line from the arc's end on the run to the base,
// drawn by block, its definition named "RBT-99". Null when the arc does not fit or the block
// cannot be made.
host::ObjectId MakeTeeArcBlock(host::Arc& arc, const TeeFitPoints& fit,
                               const host::Point3d& sidePoint);
using TeeBlockMaker =
    std::function<host::ObjectId(host::Arc&, const TeeFitPoints&, const host::Point3d&)>;

// Adds the arc (world coordinates) to the symbol's block, drawn by block; an end of it that is
// within 1 of none of the symbol's connection points and on none of the segments from the
// symbol's position to them becomes a connection point. 0; -1 when the symbol cannot be read.
int AddArcToTeeBlock(host::ObjectId symbol, const host::Arc& arc);

// The hidden-line gap of a straight wiring piece closed where the entity first crosses its line,
// by a line 1000 long through that point across the piece. True when the piece was mended.
bool BreakPieceAtCrossing(host::ObjectId piece, const host::Entity& entity);

// Turns each symbol in order; symbols whose new block cannot be made go to retry. Symbols with
// other than three joined pieces, and objects that are no symbols, are left as they are.
void FlipTeeArcs(const host::ObjectIdList& symbols, host::ObjectIdList& retry,
                 const TeeBlockMaker& maker = MakeTeeArcBlock);
// FlipTeeArcs on the symbols, then on the failures again while their number still falls.
void FlipTeeArcsWithRetries(const host::ObjectIdList& symbols,
                            const TeeBlockMaker& maker = MakeTeeArcBlock);

}  // namespace tarvo::wiring
