// The small geometry the fitting calculators share beside the shape dispatch: the share of a
// length between two cross-sections, the span of an inclined branch and the two edge lines of a
// double-line duct. Lengths in millimetres, angles in degrees.
#pragma once

#include "host/geom/fwd.h"

// length x (b.c) / (b.c + d.e): the share of the first cross-section b x c against d x e; 200
// when the areas add up to 0 or the share is below 200.
double DuctCore_SplitLengthByArea(double length, double b, double c, double d, double e);
// The same rule under the second name the calculators use.
double DuctCore_SplitLengthByArea2(double length, double b, double c, double d, double e);
// length x (d.e) / (b.c + d.e), with the same floor of 200.
double DuctCore_SplitLengthByOtherArea(double length, double b, double c, double d, double e);

// x = cos(90 - angle, rounded to three decimals) x (share + b) + 50, the share that of
// DuctCore_SplitLengthByArea; 300 when x is at most 300, else the smallest multiple of 300 not
// below x.
double DuctCore_CalcBranchSpan(double length, double b, double c, double angleDeg, double d,
                               double e);

// The segment first-second moved by distance to its left (direction + 90: leftFirst,
// leftSecond) and to its right (direction - 90: rightFirst, rightSecond): the edges of a
// double-line duct of half width distance.
void DuctCore_OffsetSegmentBothSides(const host::Point3d& first, const host::Point3d& second,
                                     double distance, host::Point3d& leftFirst,
                                     host::Point3d& leftSecond, host::Point3d& rightFirst,
                                     host::Point3d& rightSecond);
