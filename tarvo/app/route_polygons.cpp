// Outlines handed to the host for the entities of exploded route pieces.
#include "tarvo/app/route_polygons.h"

#include "tarvo/app/route_filter.h"

#include "host/geom/angles.h"

#include <algorithm>
#include <cmath>

namespace {

// Turns lines and polylines into box corners that reach beyond their inner ends, for selecting
// against a crossing polygon. LinePolygon tests which ends lie inside and has SegmentBox build a
// box for each such end; PolylinePolygon gathers the corners of its edges and encloses them once.
constexpr double kBoxReach = 100.0;

host::Point3d Offset(const host::Point3d& p, double angle, double length)
{
    return {p.x + length * std::cos(angle), p.y + length * std::sin(angle), p.z};
}

}  // namespace

std::pair<host::Point3d, host::Point3d> SegmentBox(const host::Point3d& a, const host::Point3d& b)
{
    const double d = host::NormalizeAngle(std::atan2(b.y - a.y, b.x - a.x));
    // The remainder is the angle past the last quarter turn: 180 degrees gives 0 and 135 gives 45.
    double past = std::fmod(host::RadToDeg(d) + 90.0, 90.0);
    if (past > 90.0 - 1e-9)  // an exact quarter turn that rounding left just short
        past = 0.0;
    host::Point3d q = Offset(b, d, kBoxReach);
    q.z = 0.0;
    // Two corners along an axis would span a box without area, so they are moved apart sideways.
    // From (0,0) to (50,0), q is (150,0) and the corners become (150,100) and (0,-100).
    if (past < 0.2)
        return {Offset(q, d + host::kHalfPi, kBoxReach), Offset(a, d - host::kHalfPi, kBoxReach)};
    return {a, q};
}

std::vector<host::Point3d> LinePolygon(const host::Point3d& s, const host::Point3d& e,
                                       const std::vector<host::Point3d>& polygon, bool close)
{
    const host::Point3d m{(s.x + e.x) / 2, (s.y + e.y) / 2, (s.z + e.z) / 2};
    const double length = s.DistanceTo(e);
    const bool startInside = IsPointInPolygon(polygon, s, length);
    const bool endInside = IsPointInPolygon(polygon, e, length);
    std::vector<host::Point3d> corners;
    auto add = [&corners](const std::pair<host::Point3d, host::Point3d>& box) {
        corners.push_back(box.first);
        corners.push_back(box.second);
    };
    if (startInside && endInside) {
        add(SegmentBox(s, e));
        add(SegmentBox(e, s));
    } else if (startInside) {
        // Starting at the midpoint leaves out the outer half. For (0,0) to (200,0) with only the
        // start inside, the corners are (-100,-100) and (100,100).
        add(SegmentBox(m, s));
    } else if (endInside) {
        add(SegmentBox(m, e));
    } else {
        return close ? polygon : std::vector<host::Point3d>{};
    }
    return close ? BoundingRectangle(corners) : corners;
}

std::vector<host::Point3d> PolylinePolygon(const std::vector<host::Point3d>& vertices,
                                           const std::vector<host::Point3d>& polygon)
{
    std::vector<host::Point3d> all;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        // The modulo closes the outline: with four vertices the last edge runs from 3 to 0.
        // Passing false makes edges without an inner end add nothing instead of the whole crossing
        // polygon.
        const std::vector<host::Point3d> part =
            LinePolygon(vertices[i], vertices[(i + 1) % vertices.size()], polygon, false);
        all.insert(all.end(), part.begin(), part.end());
    }
    return BoundingRectangle(all);
}

int FindPolygonOfPiece(const CSSGetFilter& filter, host::ObjectId pieceId)
{
    for (std::size_t i = 0; i < filter.polygonSelections.size(); ++i) {
        const host::ObjectIdList& ids = filter.polygonSelections[i];
        // A piece added by several selections is credited to the first.
        if (std::find(ids.begin(), ids.end(), pieceId) != ids.end())
            return static_cast<int>(i);
    }
    return -1;
}
