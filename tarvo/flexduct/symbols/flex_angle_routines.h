// The flexible-duct engine's angle, leg and element-count routines: one body with the duct
// engine's (route_legs.h, fitting_group_helpers.h, elbow45_arm.h), named as the flexible-duct
// callers know them. Angles in degrees. Main thread only.
#pragma once

#include "host/geom/fwd.h"

struct KXGroup;

// angle brought into [0, 360) in at most 100 steps of 360; an angle still outside after them
// (1e10) comes back unchanged.
double KDuctCore_NormalizeAngle(double angleDeg);
// na = a - 90 and nb = b + 90, each in one turn; gap = |na - nb|, rest = 360 - gap. 0 when gap
// (or else rest, then written into gap) lies in (0, 90]; else 1.
int KDuctCore_GetNormalGap(double a, double b, double& na, double& nb, double& gap, double& rest);
// Each present leg point (at most count of four) goes to every slot whose target equals its
// direction from centre rounded to a whole degree; later ones overwrite earlier. 0.
int KDuctCore_SortLegsByAngle(int count, double t1, double t2, double t3, double t4,
                              const host::Point3d& centre, host::Point3d* p1, host::Point3d* p2,
                              host::Point3d* p3, host::Point3d* p4);
// The group list's elements counted by kind (done nodes in the total only; unknown kinds
// reported and not counted). The total.
int KDuctCore_CountFittingElements(const KXGroup* groups, int& points, int& lines, int& circles,
                                   int& arcs, int& ellipses);
// Mode 0: size x tan 22.5 degrees; otherwise the reach of a generated 45-degree elbow of that
// square size to its first connection point (size itself when none is made).
double KDuctCore_Get45ElbowLegLength(int mode, double size);
// The turns from a to b (d) and to c (e), whole degrees in one turn: first = min, second = max -
// min, third = 360 - max. 1 when d > e.
int KDuctCore_OrderLegAngles(double a, double b, double c, double& first, double& second,
                             double& third);
