// The drawing primitives of the flexible-duct hand-drawn plan symbols: a hidden edge of a
// fitting's outline ring, the bend arc between two arm ends, the arm line, and the single-line
// contents of the tee and the cross. Angles in degrees; points in block coordinates. The
// creators make entities outside any drawing for the caller to append. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

#include <memory>

namespace host {
class Arc;
class BlockRecord;
class Line;
}  // namespace host

// Modes 0 and 2 make a new line into line; modes 1 and 3 change the line given (nothing when it
// is null). Modes 0 and 1 take edge index 0-7 of the ring A5, A2, A1, A4, A3, A6, A7, A8; modes 2
// and 3 index 0-3 of the ring A5, A6, A7, A8 (corners[0] is A1). The line gets the edge's ends and
// the hidden layer, ByLayer. An index outside the ring sets nothing. further is not read.
void KDuctCore_SetHiddenEdgeLine(int mode, int index, const host::Point3d (&corners)[8],
                                 const host::Point3d (&further)[4],
                                 std::unique_ptr<host::Line>& line);

// The arc tangent to direction a at p1 and to direction b at p2 (the engine's bend search),
// counter-clockwise at whole degrees; side 1 takes the radius 50 less, side 2 50 more, null or
// any other value the radius itself. The bend search's result: 0, or -1 when the perpendiculars
// do not meet, the arc then made about the origin with radius 0.01 from 0 to 359. A radius not
// above 0 (the fall-back with side 1) makes no arc and gives -1.
int KDuctCore_CreateBendArc(std::unique_ptr<host::Arc>& arc, double aDeg, double bDeg,
                            const host::Point3d& p1, const host::Point3d& p2, const int* side);

// The line from Q, the engine's symbol length from p along direction (less 360 once when 360 or
// more), to p, both z 0; end1 and end2 get Q. unused is not read. 0.
int KDuctCore_CreateRotatedLine(std::unique_ptr<host::Line>& line, double directionDeg,
                                const host::Point3d& p, double unused, host::Point3d& end1,
                                host::Point3d& end2);

// The tee's junction arms about the origin, a connection point at each arm end and, with
// whisker, a whisker mark there; c1-c3 go in to the arm drawing and come back as the arm ends.
// rect is not read. 0.
int KDuctCore_DrawTeeSingleLine(host::BlockRecord& block, int rect, int forked, int whisker,
                                double d1, double d2, double d3, host::Point3d& c1,
                                host::Point3d& c2, host::Point3d& c3, int armValue);

// The cross: arms along d1 and d2; unforked also along d3 and d4, forked instead two bend arcs
// from arm 1's end to the ends along d3 and d4 and two lines of zero length at the origin. A
// connection point (and with whisker a whisker mark) at each end; c1-c4 get the ends. rect is
// not read. 0.
int KDuctCore_DrawCrossSingleLine(host::BlockRecord& block, int rect, int forked, int whisker,
                                  double d1, double d2, double d3, double d4, host::Point3d& c1,
                                  host::Point3d& c2, host::Point3d& c3, host::Point3d& c4);
