// The single-line symbols of fittings where route legs meet in one plane: the elbow ("RBL"),
// the tee ("RBT", "RBTD", "RBTH") and the cross ("RBC"), drawn into an open block definition
// about its origin in symbol units, each arm the symbol length long. Visible lines and arcs are
// ByBlock, hidden outlines on KXHIDE_LAYER ByLayer, connection points on KXCONECT_LAYER.
// Directions in degrees; the arm ends come back in block coordinates, in leg order, and are
// always written.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}  // namespace host

// The junction-shape choices.
inline constexpr int kJunctionDirect = 0;
inline constexpr int kJunctionForked = 1;

// The elbow: a fillet arc between the arm ends (straight arms when the elbow side is set, and
// for legs 0 or 180 degrees apart, which no arc joins), the hidden outline, the end lines,
// whiskers when whisker is 1 and the connection points. shape and junctionShape are not read.
// 0.
int DuctCore_DrawElbowSymbol(host::BlockRecord& block, int shape, int junctionShape, int whisker,
                             double directionDeg1, double directionDeg2, host::Point3d& armEnd1,
                             host::Point3d& armEnd2);

// The three arms of a junction from centre. Direct: three arm lines. Forked: arm lines along
// the first two directions and the third leg as a fillet arc from the first arm end (branch
// style 0), the second (1) or both (any other), an arm line where no arc joins. The arm ends
// and leg ends both get the points at the symbol length along the directions. 0.
int DuctCore_DrawJunctionArms(host::BlockRecord& block, const host::Point3d& centre,
                              host::Point3d (&armEnds)[3], host::Point3d (&legEnds)[3],
                              int junctionShape, const double (&directionsDeg)[3],
                              int branchStyle);

// The tee: the junction arms, connection points and whiskers (whisker 1) at the three ends.
// shape is not read. 0.
int DuctCore_DrawTeeSymbol(host::BlockRecord& block, int shape, int junctionShape, int whisker,
                           double directionDeg1, double directionDeg2, double directionDeg3,
                           host::Point3d& armEnd1, host::Point3d& armEnd2, host::Point3d& armEnd3,
                           int branchStyle);

// The cross: arm lines along the first two directions; forked, the third and fourth legs as
// fillet arcs from the first arm end (an arm line where no arc joins), direct, arm lines.
// Connection points and whiskers (whisker 1) at the four ends. shape is not read. 0.
int DuctCore_DrawCrossSymbol(host::BlockRecord& block, int shape, int junctionShape, int whisker,
                             double directionDeg1, double directionDeg2, double directionDeg3,
                             double directionDeg4, host::Point3d& armEnd1, host::Point3d& armEnd2,
                             host::Point3d& armEnd3, host::Point3d& armEnd4);
