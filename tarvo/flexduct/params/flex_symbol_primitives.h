// Small drawing routines of the flexible-duct plan symbols: the whisker mark across an arm end,
// the plain straight route piece block "RT" between two points, and a line in the drawing's
// current style. Entities are made outside any drawing for the caller to append. Main thread
// only.
#pragma once

#include "host/geom/point_vector.h"

#include <memory>

namespace host {
class BlockReference;
class Line;
}  // namespace host

// The whisker mark: a line 120 long centred on point across directionDeg (its ends 60 away at
// direction + 90 and + 270), z 0, on KXSLENDER_LAYER, colour 0, line type "ByBlock", line weight
// 15 (the duct's whisker geometry, the route engine's whisker style). 0; out stays empty when no
// line was made.
int KDuctCore_DrawWhiskerLine(std::unique_ptr<host::Line>& out, double directionDeg,
                              const host::Point3d& point);

// The straight piece: an anonymous block "RT-n" holding one line (colour 0, line weight -2, line
// type "ByBlock") from its origin along the direction start-end rounded to whole degrees, the
// true length long, with connection points at both ends; out refers to it at start (rotation 0,
// scale 1) and is in no block yet. 0; -1 when no free name is found or the block table does not
// open for write (no block is added then).
int KDuctCore_MakeStraightPieceBlock(std::unique_ptr<host::BlockReference>& out,
                                     const host::Point3d& start, const host::Point3d& end);

// A line start-end with the working drawing's current layer, line weight and colour. 0.
int KDuctCore_MakeCurrentStyleLine(std::unique_ptr<host::Line>& out, const host::Point3d& start,
                                   const host::Point3d& end);
