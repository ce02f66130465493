// The stand symbol block: a fresh "RBS" definition holding the cross-section outline of a duct
// that leaves the plan vertically, its use pattern, its hidden-line copy, its two connection
// points and, with [ｵﾌﾟｼｮﾝ] STAND_SNAP ON, four snap points; and a reference to it that the
// caller adds to a space. Main thread only.
#pragma once

#include "host/geom/fwd.h"

#include <memory>

namespace host {
class BlockReference;
}  // namespace host

// Makes the definition "RBS-n" (origin (0, 0, 0)) in the working drawing and hands back in out
// a reference at insertion, rotation 0, scale 1, that is in no database. rectangular 1 draws the
// rectangle of size (width, along x) by height, 0 the circle of radius size, with the marks of
// the use's stand pattern (DuctCore_GetStandPattern; the outline points of
// stand_outline_points.h). arcFlag (round only) leaves the outline's 30-degree gap about 0
// degrees open. patternFlag draws at duct size (the outline calculation's size flag; without it
// SDUCT_SYMBOL and the RVM style may fix the symbol size), a rectangle with its frame 25 further
// out, all in the thinnest line weight instead of 0.05 mm. passThrough goes to the outline
// calculation as its turn (callers pass 0). 0; -1 with out untouched and no new definition left
// behind when no name is free, the block table cannot be written or the reference cannot be
// made.
int DuctCore_MakeStandBlock(std::unique_ptr<host::BlockReference>& out, int rectangular,
                            int pattern, int arcFlag, const host::Point3d& insertion,
                            double passThrough, int patternFlag, double size, double height);
