// Plane geometry of the flexible-duct engine's fittings: side points beside a base point, the edge
// points of a double line, bend legs, elbow radius, the length shares of a tee, the incline angle
// rule, the gaps between three arms and the joint a height change needs. Angles in degrees,
// counter-clockwise from X; computed points have Z 0. Main thread only.
#pragma once

#include "host/geom/fwd.h"

// out = base + distance at the side direction of the side type (1 or 2); angleDeg := the direction
// from reference to out. Right: type 1 base angle - 90, type 2 + 90; Left: type 1 + 90, type 2
// - 90; BySign: type 1 + 90 for a positive distance else - 90, type 2 the other way. Any other
// side type takes the base angle itself.
void KDuctCore_GetSidePointRight(int sideType, double distance, double baseAngleDeg,
                                 const host::Point3d& reference, const host::Point3d& base,
                                 double& angleDeg, host::Point3d& out);
void KDuctCore_GetSidePointLeft(int sideType, double distance, double baseAngleDeg,
                                const host::Point3d& reference, const host::Point3d& base,
                                double& angleDeg, host::Point3d& out);
void KDuctCore_GetSidePointBySign(int sideType, double distance, double baseAngleDeg,
                                  const host::Point3d& reference, const host::Point3d& base,
                                  double& angleDeg, host::Point3d& out);

// The double-line edges of the segment p0-p1 at distance: left (direction + 90) L0, L1, right
// (direction - 90) R0, R1.
void KDuctCore_CalcEdgePoints(const host::Point3d& p0, const host::Point3d& p1, double distance,
                              host::Point3d& r0, host::Point3d& r1, host::Point3d& l0,
                              host::Point3d& l1);

// a = centre + 60 at angle + 90, b = centre + 60 at angle + 270; 0.
int KDuctCore_GetBothSidePoints(double angleDeg, const host::Point3d& centre, host::Point3d& a,
                                host::Point3d& b);

// The leg of a bend of offset a between runs at angles b and c: with the deflection
// c' = | |c - b| - 180 |, a x tan(c' / 2), found as the crossing of the two legs' parallels at a on
// their left. 0 for runs in line or turned back (parallel legs).
double KDuctCore_CalcBendLegLength(double offset, double angleBDeg, double angleCDeg);

// Half the smaller of a and b, at least 200.
double KDuctCore_GetDefaultElbowRadius(double a, double b);

// a x (b.c) / (b.c + d.e), 200 when the areas add to 0 or the share is below 200.
double KDuctCore_CalcShareLength(double a, double b, double c, double d, double e);
// a x (d.e) / (b.c + d.e), with the same floor.
double KDuctCore_CalcOtherShareLength(double a, double b, double c, double d, double e);
// v = sin(t) x (share + b) + 50; the smallest multiple of 300 not below v, at least 300.
double KDuctCore_CalcTeeRunLength(double a, double b, double c, double angleDeg, double e,
                                  double f);

// x + 180 when the side flag is set and a and the rise flag agree (both set or both clear), or
// when the side flag is clear and a is 0; otherwise x; then one turn less when 360 or more.
double KDuctCore_GetInclineDownAngle(int sideFlag, int a, double angleDeg, int riseFlag);
double KDuctCore_GetInclineUpAngle(int sideFlag, int a, double angleDeg, int riseFlag);

namespace tarvo::duct::flex {

// The gaps around three arms p, q, r (arms 1, 2, 3) and the arms of their through run.
struct FlexArmGaps {
    double a1 = 0.0, a2 = 0.0, a3 = 0.0;  // p-q without r, q-r without p, r-p without q
    bool written = false;                 // a row of the gap table applied
    int firstArm = 0;                     // mode 2: the arrangement number 4, 5 or 6
    int secondArm = 0;
};
FlexArmGaps AnalyseFlexArmGaps(double pDeg, double qDeg, double rDeg, int mode);

// The joint a rectangular route needs to reach a piece at a level difference: 19 when the duct
// height is above it, 20 below twice (elbow radius + half the height), else 4; a round route 4.
int HeightJoinKind(bool rectangular, double levelDifference, double ductHeight);

}  // namespace tarvo::duct::flex

// The arm points p, q, r at the engine's symbol length from centre (armPoints), the through run
// into firstArm and secondArm (left as they are when no gap row applies); returns the gap
// between r and p.
double KDuctCore_GetArmGapAngles(const host::Point3d& centre, double pDeg, double qDeg, double rDeg,
                                 int& firstArm, int& secondArm, host::Point3d (&armPoints)[3],
                                 int mode);

// The corner where perpendiculars of the engine's symbol length from p1 (at a + 90) and p2 (at
// b + 90) meet, both extended: the distance to p1 and the directions from the corner to p1 and
// p2 (exchanged when the counter-clockwise sweep exceeds 180); 0. Parallel: the origin, 0.01, 0
// and 359, -1; a failed intersection -1 with the outputs untouched.
int KDuctCore_GetPerpendicularCorner(double aDeg, double bDeg, const host::Point3d& p1,
                                     const host::Point3d& p2, host::Point3d& corner,
                                     double& distance, double& angle1Deg, double& angle2Deg);
