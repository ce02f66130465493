// The single-line tee and cross symbols of a route shown in single-line representation: arm
// lines of the symbol length from the fitting's centre and, where the route turns a corner,
// ByBlock arcs between arm points, drawn into the block definition being built. Directions in
// degrees; every output is written. Each routine returns 0.
#pragma once

#include "host/geom/fwd.h"

namespace host {
class BlockRecord;
}  // namespace host

// The gap analysis of a tee: the three arm points at the symbol length from centre, the corner
// case and the through run. Two arms 180 degrees apart are the run (teeType 1 arms 1 and 2, 2
// arms 2 and 3, 3 arms 3 and 1) and the third arm curves from the run arm nearer to it (the
// lower-numbered on a tie, the other one with swapFlag set): cornerCase 1 for the arc between
// arms 1 and 2, 2 for arms 2 and 3, 3 for arms 1 and 3. With no run the arm facing the
// smallest gap is the trunk that both others curve into: cornerCase 4 trunk 3, 5 trunk 1, 6
// trunk 2, teeType as given. Two arms in one direction: cornerCase 0, teeType as given.
void DuctCore_GetArmGapAngles(const host::Point3d& centre, double directionDeg1,
                              double directionDeg2, double directionDeg3, int swapFlag,
                              host::Point3d (&armPoints)[3], int& cornerCase, int& teeType);

// The tee: with teeType not 0 and the tee-interrupt option (DUCT_TCHEESE_INTERRUPT) off, or
// teeType 1 with it on, the gap analysis chooses the corner arcs and arm lines; otherwise three
// plain arm lines. armEnds get the arm line ends, the arm points where an arc stands instead.
int DuctCore_DrawSingleLineTee(host::BlockRecord& block, const host::Point3d& centre,
                               host::Point3d (&armEnds)[3], host::Point3d (&armPoints)[3],
                               int& teeType, double directionDeg1, double directionDeg2,
                               double directionDeg3, int swapFlag);
// The same with the swap flag 0, drawing only the one-arc corner cases 1 to 3.
int DuctCore_DrawSingleLineTeeArms(host::BlockRecord& block, const host::Point3d& centre,
                                   host::Point3d (&armEnds)[3], host::Point3d (&armPoints)[3],
                                   int& teeType, double directionDeg1, double directionDeg2,
                                   double directionDeg3);
// Arm lines along the first two directions and an arc from arm point 2 to arm point 3, or from
// arm point 1 when the first direction equals compareDeg; points get the three arm points.
int DuctCore_DrawSingleLineCurvedTee(host::BlockRecord& block, const host::Point3d& centre,
                                     double directionDeg1, double directionDeg2,
                                     double directionDeg3, double compareDeg,
                                     host::Point3d (&points)[3]);
// The cross: with curve set, arm lines along the first two directions and arcs from the end of
// arm 1 to the points of arms 3 and 4 (at the symbol length from the block origin) unless an
// arm runs along arm 1 or against it, which gets an arm line; without it four arm lines.
int DuctCore_DrawSingleLineCross(host::BlockRecord& block, const host::Point3d& centre,
                                 host::Point3d (&armEnds)[4], host::Point3d (&armPoints)[4],
                                 int curve, double directionDeg1, double directionDeg2,
                                 double directionDeg3, double directionDeg4);
