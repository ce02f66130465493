// The single-line symbols of in-line fittings on a straight run: the reducer ("RBHP",
// "RBHPRR", "RBHPHI"), the rectangular/round transition ("RBVA" to "RBVD"), the offset ("RBMS")
// and the route joint ("RB"). Each is drawn along the block's x axis about its origin, turned
// by the run's direction (degrees; 0 turns nothing), with ByBlock lines; the two arm ends come
// back in block coordinates and are marked by connection points. shape, junctionShape and
// whisker are not read. Every routine returns 0.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}  // namespace host

// The reducer triangle of the reducer symbol sizes, its apex on -x when notNarrowing is set
// (not 0) and on +x when it is 0; kinds 1 and 2 add the stem and the small-end bar.
int DuctCore_DrawHopperSymbol(host::BlockRecord& block, int shape, int junctionShape, int whisker,
                              int notNarrowing, double directionDeg, host::Point3d& armEnd1,
                              host::Point3d& armEnd2, int kind);

// The transition between its first end (-x) and second end (+x); kinds 0 and 2 draw the
// diagonals from the first end's centre, 1 and 3 from the second end's. Another kind has no
// shape: all its points fall at the first end's centre and no line is drawn.
int DuctCore_DrawTransitionSymbol(host::BlockRecord& block, int shape, int junctionShape,
                                  int whisker, int kind, double directionDeg,
                                  host::Point3d& armEnd1, host::Point3d& armEnd2);

// The offset: centre line, first-end bar and diagonal; it starts at x = -75, or at 75 when
// straight is 0 and layout is 1 or 2.
int DuctCore_DrawOffsetSymbol(host::BlockRecord& block, int shape, int junctionShape, int whisker,
                              int straight, double directionDeg, host::Point3d& armEnd1,
                              host::Point3d& armEnd2, int layout);

// The route joint: a piece 30 long, as wide as the next diameter of the route in drawing mode
// 1 (where the reference is turned instead of the points) and 10 wide in drawing mode 0. Layout
// 1, 2, 5 or 6 draws the piece and its hidden outline (line weight 0.00 mm); any other draws a
// circle of radius 0 at the origin, visible and hidden, with both arm ends there.
int DuctCore_DrawJointSymbol(host::BlockRecord& block, int shape, int junctionShape, int whisker,
                             int drawingMode, double directionDeg, host::Point3d& armEnd1,
                             host::Point3d& armEnd2, int layout);
