// The hand-drawn plan contents of the flexible-duct 45-degree elbow ("RB45L") and tee ("RB45T"):
// the duct leaving the level as the rectangle 100 by 200 (rect 1) or as the half-height ellipse
// 80 by 40 (round), opened where the duct passes through, with the arms. upDown and swingNo (read
// as zero or not) pick which direction turns the mark, which the arm, and where it opens.
// Directions in degrees; points in block coordinates. forked is not read. Each returns 0. Main
// thread only.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}

// The mark turned by d2 and the arm along d1 (swingNo 0), or the other way round; the arm is the
// symbol length (rectangular) or the bend leg of a 45-degree turn at the engine's bend radius
// (round). With whisker a whisker mark at the arm's end. c1, c2 also as connection points.
int KDuctCore_Draw45ElbowSymbol(host::BlockRecord& block, int rect, int forked, int whisker,
                                int upDown, int swingNo, double d1, double d2, host::Point3d& c1,
                                host::Point3d& c2);

// Rectangular: nothing drawn, the three points at the origin. Round with swingNo 0: the ellipse
// about d3 + 90 opened for the arms and the three arms of the symbol length; with swingNo set the
// three arms along x and the points at the origin. whisker is not read.
int KDuctCore_Draw45TeeSymbol(host::BlockRecord& block, int rect, int forked, int whisker,
                              int upDown, int swingNo, double d1, double d2, double d3,
                              host::Point3d& c1, host::Point3d& c2, host::Point3d& c3);
