// Small routines the wiring palette, its drags and the wiring commands share: angle conversion,
// the order of equipment rows, searches in lists and the midpoint of two points.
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

}  // namespace tarvo::wiring
