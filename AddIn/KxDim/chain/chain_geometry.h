// The geometry of a route-dimension chain: the order of the measured items along the chain's
// side, the dimensions the chain is made of (piece lengths, gaps, the corners of rectangular
// pieces), which extension lines coincide, the side the cursor is on, and where an extension line
// starts against the measured objects. Plain geometry: nothing here opens the drawing.
#pragma once

#include "AddIn/KxDim/chain/measured_item.h"

#include "host/geom/extents.h"

#include <vector>

namespace kxdim {

// Sides of the selection: 1 left, 2 above, 3 right, 4 below.
inline constexpr int kSideLeft = 1;
inline constexpr int kSideAbove = 2;
inline constexpr int kSideRight = 3;
inline constexpr int kSideBelow = 4;

// One dimension of the chain: its two measured points and what it measures at each (a null id
// for a picked point); a gap dimension keeps the drawing's text style.
struct ChainDimension {
    host::Point3d first;
    host::Point3d second;
    host::ObjectId firstId;
    host::ObjectId secondId;
    bool gap = false;
    bool suppressFirst = false;   // the first extension line coincides with an earlier one
    bool suppressSecond = false;  // the same for the second
};

// The whole-degree direction from a to b, 0-359.
int DirectionDeg(const host::Point3d& a, const host::Point3d& b);

// The direction of the dimension lines: the parallel angle when set, else 0 for sides 2 and 4
// and 90 for sides 1 and 3.
double ChainAngleDeg(int side, double parallelDeg);

// Whether two points lie on the line the side measures nothing along, without a parallel angle:
// a horizontal line on side 1 or 3, a vertical one on side 2 or 4 (whole degrees modulo 180).
bool MeasuresNothingOnSide(const host::Point3d& a, const host::Point3d& b, int side);

// Puts the items in the order of the side (each item's first two points put in the side's order
// first) and copies the side into them.
void SortItems(std::vector<MeasuredItem>& items, int side);

// Orients the first two points of each item: the first item and rectangular pieces by the side,
// the others with the point nearer the previous item's last point first.
void OrientItems(std::vector<MeasuredItem>& items, int side);

// Sorts and orients the items, then gives the chain's dimensions in order, with the extension
// lines that coincide with an earlier dimension's marked.
std::vector<ChainDimension> BuildChain(std::vector<MeasuredItem>& items, int side,
                                       double parallelDeg);

// The side of the cursor against the box of the selection; current when the cursor lies inside
// the box or in a corner region.
int SideOfCursor(const host::Extents3d& extents, const host::Point3d& cursor, int current);

// The origin of an extension line from the measured point p to its end q on the dimension line,
// moved against the items (first match wins) so that it does not run along a measured object.
host::Point3d AdjustedOrigin(const host::Point3d& p, const host::Point3d& q,
                             const std::vector<MeasuredItem>& items);

// The foot of p on the line through through in the direction angleDeg.
host::Point3d FootOnLine(const host::Point3d& p, const host::Point3d& through, double angleDeg);

}  // namespace kxdim
