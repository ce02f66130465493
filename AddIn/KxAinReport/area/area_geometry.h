// The geometry rules of an area that need no drawing: the label point of an outline, the height
// limits read from KUET and KUEB, and the height band test.
#pragma once

#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace kxreport {

inline constexpr double kNoUpperLimit = 999999.9;
inline constexpr double kNoLowerLimit = -999999.9;

// The topmost point, ties within 0.5 in Y going to the smaller X, chosen in the order the rule
// compares them; the origin for fewer than two points.
host::Point3d AreaLabelPoint(const std::vector<host::Point3d>& points);

struct HeightBand {
    double upper = kNoUpperLimit;
    double lower = kNoLowerLimit;
    bool Unlimited() const { return upper == kNoUpperLimit && lower == kNoLowerLimit; }
};

// The band of the KUET and KUEB texts: empty, "-" or "－" is no limit on that side; both 0 is no
// band at all.
HeightBand HeightBandFrom(const std::wstring& kuet, const std::wstring& kueb);

// Whether a part at this height (its S401) lies in the band: always for an unlimited band, else
// lower <= height <= upper.
bool InHeightBand(const HeightBand& band, double height);

// The vertices of a point list without any within 0.1 of one kept before it, in order.
std::vector<host::Point3d> DistinctVertices(const std::vector<host::Point3d>& points);

}  // namespace kxreport
