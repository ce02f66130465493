// Small routines the wiring palette, its drags and the wiring commands share: angle conversion,
// the order of equipment rows, searches in lists, the midpoint of two points and the signed
// distances of the equipment drag's cursor.
#pragma once

#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::wiring {

// An equipment row of the equipment drag: two coordinates and whether the second is compared
// first.
struct RowPoint {
    double x = 0;
    double y = 0;
    bool secondFirst = false;
};

// Radians to degrees, minus 360 when the result is 360 or more (a negative angle stays negative).
double WiringRadToDeg(double radians);
// Degrees (less 360 when 360 or more) to radians.
double WiringDegToRad(double degrees);
// -1, 0 or 1: the coordinate compared first (the second with the left record's flag) decides
// unless the two are equal within 0.5; then the other coordinate does.
int CompareRowPoints(const RowPoint& left, const RowPoint& right);
// The first index at or after start holding exactly value; -1 when none or start is outside.
int FindDoubleFrom(const std::vector<double>& values, double value, int start);
// The index of the first exact (case-sensitive) match; -1 when none.
int FindStringIndex(const host::StringList& list, const std::wstring& text);
host::Point3d WiringMidPoint(const host::Point3d& a, const host::Point3d& b);
// The point distance away from from in the plan direction of degrees; from's z kept.
host::Point3d WirePointAt(const host::Point3d& from, double degrees, double distance);
// The plan direction from -> to in degrees, [0, 360); 0 for equal points.
double WireDirectionDeg(const host::Point3d& from, const host::Point3d& to);
// p mirrored in plan about the line through a and b, its z kept; p itself when a and b coincide
// in plan.
host::Point3d WireMirroredAbout(const host::Point3d& a, const host::Point3d& b, const host::Point3d& p);

// The distance (in plan) from c to the line through a and b, measured along the direction of a->b
// turned by paletteAngle degrees (the palette's angle field): negative on the side of the line
// the equipment row's order puts below it (c left of or on the line a->b, taken with its angle
// below 180 degrees, when that angle is 91 degrees or more; right of it when below 91). 0 when the
// measuring line never crosses the line through a and b.
double SignedDistanceAtPaletteAngle(double paletteAngle, const host::Point3d& a,
                                    const host::Point3d& b, const host::Point3d& c);
// The distance from a to where the line through c in the direction angle (degrees) crosses the
// line through a and b: negative when the crossing's whole-degree direction from a, less angle,
// is 180 degrees or more (within a turn). 0 when the lines never cross.
double SignedDistanceAtAngle(const host::Point3d& a, const host::Point3d& b,
                             const host::Point3d& c, double angle);

}  // namespace tarvo::wiring
