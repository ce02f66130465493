// The hand-drawn plan contents of the flexible-duct elbows that leave the level: turning down
// ("RBSLD", also "RB90LD") and turning up ("RBSLU", also "RB90LU"), drawn about the origin turned
// by d1 (degrees), with the duct band 100 wide along the arm as hidden lines; and the crossing of
// a segment with a quadrilateral's edges. rect 1 rectangular, any other value round; forked is
// not read; with whisker a whisker mark at the arm's end. c1 is the block origin side, c2 the arm
// end (block coordinates). Each drawing returns 0. Main thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}

// The arm from the riser outline (not drawn: from x 100 rectangular, 80 round) to the symbol
// length (rectangular) or the bend leg of the engine's bend radius (round), and the hidden band
// about it. c1 the origin, c2 the arm end.
int KDuctCore_DrawInclineDownElbowSymbol(host::BlockRecord& block, int rect, int forked,
                                         int whisker, double d1, host::Point3d& c1,
                                         host::Point3d& c2);

// Rectangular: the square of side 200 open where the arm leaves it, the arm from the origin to
// the symbol length and the hidden outline of the square joined to the band. Round: the circle of
// radius 80 open 30 degrees either side of the arm (ByBlock also with whisker) and the arm to the
// bend leg. c1 the origin, c2 the arm end.
int KDuctCore_DrawInclineUpElbowSymbol(host::BlockRecord& block, int rect, int forked, int whisker,
                                       double d1, host::Point3d& c1, host::Point3d& c2);

// The first of the edges c1-c2, c2-c3, c3-c4, c4-c1 that the segment p-q crosses (both bounded,
// in the xy plane): edge gets its number 0-3 and point the crossing. edge -1 and point as it was
// when none is crossed.
void KDuctCore_FindQuadEdgeCrossing(const host::Point3d& p, const host::Point3d& q,
                                    const host::Point3d& c1, const host::Point3d& c2,
                                    const host::Point3d& c3, const host::Point3d& c4, int& edge,
                                    host::Point3d& point);
