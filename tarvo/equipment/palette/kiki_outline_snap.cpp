// Air terminals against the side of a route piece.
#include "tarvo/equipment/palette/kiki_outline_snap.h"

#include "ductform/geom/point_in_outline.h"
#include "ductform/model/entity_model.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_groups.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "tarvo/equipment/palette/kiki_placement_services.h"

#include "host/base/numbers.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <algorithm>
#include <cmath>

namespace tarvo::equipment {
namespace {

// Places a part against the sides of a route piece, with positions and angles worked out in the XY
// plane. SnapToRouteOutline collects the piece's side edges and finds the edge point for the
// cursor; when the cursor already lies on an edge, it asks IsPointOutsideEdges which way is out.
// GetSlopeHeightAtPoint does not use the edges: it interpolates between the heights of the parts
// connected at the piece's two ends. Results come back through reference parameters, which keep
// their values when a function returns -1.
constexpr double kOnEdge = 0.5;

double DistanceXY(const host::Point3d& a, const host::Point3d& b)
{
    return std::hypot(a.x - b.x, a.y - b.y);
}

// Whether p lies on the segment a-b within tolerance (in the XY plane).
bool OnSegment(const host::Point3d& a, const host::Point3d& b, const host::Point3d& p,
               double tolerance)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    // This is the squared length, which is what the projection below divides by. Zero means both
    // ends coincide, so the edge is treated as a single point.
    const double length = dx * dx + dy * dy;
    if (length == 0)
        return DistanceXY(a, p) <= tolerance;
    // Clamping keeps the nearest point between the ends. For a (0,0), b (10,0) and p (12,0), t is
    // 1.2, clamped to 1, so the distance is 2 and p is off the segment at a tolerance of 0.5.
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / length, 0.0, 1.0);
    return DistanceXY({a.x + t * dx, a.y + t * dy, 0}, p) <= tolerance;
}

double AttributeNumber(host::ObjectId id, const wchar_t* name)
{
    return host::WtoF(CAttributeData().GetValueAttID(id, name));
}

}  // namespace

// Builds a temporary group with one line per start and end pair and runs two inside tests on it; a
// 0 from either counts as inside. Lists of different lengths also give -1.
int IsPointOutsideEdges(const std::vector<host::Point3d>& starts,
                        const std::vector<host::Point3d>& ends, const host::Point3d& point)
{
    if (starts.empty() || starts.size() != ends.size())
        return -1;
    KXGroup* outline = nullptr;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        KXEntity line{};
        line.kind = ductform::kKindLine;
        line.value[0] = starts[i].x, line.value[1] = starts[i].y;
        line.value[3] = ends[i].x, line.value[4] = ends[i].y;
        KXGroup* added = KXGrpAppendEntity(outline, &line);
        // The first append gets a null group and its result becomes the outline; later results are
        // ignored, so the same pointer goes to the tests and to the freeing.
        if (outline == nullptr)
            outline = added;
    }
    const bool inside = KXInsidePnt(1, 1, outline, point.x, point.y) == 0 ||
                        KXInsidePnt(1, 3, outline, point.x, point.y) == 0;
    KXFreeGroupAll(&outline);
    return inside ? 0 : 1;
}

// Tries the edges in order. A cursor within 0.5 of an edge ends the search at once, even when an
// earlier edge had already given a point; otherwise the edge with the nearest perpendicular
// crossing wins. The point and angle are set together with found.
int SnapToRouteOutline(host::ObjectId piece, double x, double y, double distance, double& pointX,
                       double& pointY, double& angle, int& side)
{
    std::vector<host::Point3d> starts, ends;
    std::vector<int> kinds;
    if (CollectPartSideEdges(piece, starts, ends, kinds) <= 0)
        return -1;
    const host::Point3d cursor(x, y, 0);
    double best = 99999999;
    bool found = false;
    for (std::size_t i = 0; i < starts.size(); ++i) {
        const host::Point3d& a = starts[i];
        const host::Point3d& b = ends[i];
        if (OnSegment(a, b, cursor, kOnEdge)) {
            // The cursor itself is the result here; distance is not applied to a cursor already on
            // the edge.
            pointX = x, pointY = y;
            double o = RootComn_Get2PointAngle(a, b) + 90;  // from b towards a, turned
            if (o >= 360)
                o -= 360;
            // A probe 10 units from the cursor, square to the edge, tells which side is outside,
            // and the angle is turned to suit. With o at 30 the angle is -60 when the probe is
            // outside and 120 when it is inside; it is not wrapped again.
            host::Point3d probe;
            RootComn_PointRotation2(cursor, 10, o, probe);
            angle = IsPointOutsideEdges(starts, ends, probe) == 1 ? o - 90 : o + 90;
            found = true;
            break;
        }
        host::Point3d across;
        RootComn_PointRotation2(cursor, 100, RootComn_Get2PointAngle(b, a) + 90, across);
        host::Point3d crossing;
        // The perpendicular through the cursor must meet the edge between its ends, within 0.5. An
        // edge whose crossing falls beyond its ends is passed over, however near its corner is.
        if (RootComn_IntersectionLineAndLine(cursor, across, a, b, crossing) != 0 ||
            !OnSegment(a, b, crossing, kOnEdge))
            continue;
        const double d = DistanceXY(cursor, crossing);
        // On equal distances the earlier edge is kept.
        if (d >= best)
            continue;
        best = d;
        const double toward = RootComn_Get2PointAngle(crossing, cursor);
        angle = toward - 90;
        host::Point3d at = crossing;
        // The winning crossing is shifted by distance along the same direction the angle was
        // derived from; at 0.5 or less the part sits on the edge itself.
        if (distance > kOnEdge)
            RootComn_PointRotation2(crossing, distance, toward, at);
        pointX = at.x, pointY = at.y;
        found = true;
    }
    if (!found)
        return -1;
    std::vector<host::Point3d> points;
    host::ObjectId id = piece;
    (void)KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr);
    // The side needs the piece's line, taken from its first two connection points; with fewer it
    // is reported as 0 and the snap still succeeds.
    side = points.size() >= 2 ? RuleComn_isSide(points[0], points[1], cursor) : 0;
    return 0;
}

// Finds the foot of the point on the piece's line, then interpolates along the line between the
// connected parts' positions. Since 0 is also returned when height was left alone, the caller
// should give height a usable value beforehand.
int GetSlopeHeightAtPoint(host::ObjectId piece, double x, double y, double size, double slope,
                          bool sidePlacement, double& height)
{
    std::vector<host::Point3d> points;
    host::ObjectId id = piece;
    if (KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
        points.size() < 2)
        return -1;
    const host::Point3d p1 = points[0], p2 = points[1], at(x, y, 0);
    host::Point3d across, foot;
    RootComn_PointRotation2(at, 5, RootComn_Get2PointAngle(p2, p1) + 90, across);
    if (RootComn_IntersectionLineAndLine(at, across, p1, p2, foot) != 0)
        return -1;
    const host::ObjectId group = RootComn_GetRootGroups2(piece, 2);
    if (group.IsNull())
        return 0;
    // The part connected at an end: its position and height.
    const auto partAt = [&](const host::Point3d& end, host::Point3d& position, double& level) {
        host::ObjectIdList parts;
        int count = 0;
        (void)RootComn_GetConnectBlock5(group, piece, end, parts, &count, 0, 0);
        // The lookup can list the piece itself, so the first other part is taken, with its S401
        // value as the height of that end.
        for (const host::ObjectId part : parts) {
            if (part == piece)
                continue;
            position = RuleComn_getInsertPos(part);
            level = AttributeNumber(part, L"S401");
            return part;
        }
        return host::ObjectId();
    };
    host::Point3d g, h;
    double h1 = size, h2 = size;
    const host::ObjectId first = partAt(p1, g, h1);
    const host::ObjectId second = partAt(p2, h, h2);
    if (first.IsNull() || second.IsNull())
        return 0;
    // Positions that coincide in plan would make the interpolation divide by zero, so height stays
    // unchanged.
    const double gh = DistanceXY(g, h);
    if (gh == 0)
        return 0;
    // Half of size is the fallback when no part is found beyond the first one.
    double m = size / 2;
    {
        // Half the size of the part beyond the first one, at its other connection point.
        std::vector<host::Point3d> ends;
        host::ObjectId firstId = first;
        (void)KxComn_GetConnectPoint(firstId, ends, KXCONECT_LAYER.c_str(), nullptr);
        for (const host::Point3d& end : ends) {
            // Skips the end shared with the piece. The loop stops after the first other end, so
            // further branches of the first part are not looked at.
            if (std::fabs(end.x - p1.x) <= 0.5 && std::fabs(end.y - p1.y) <= 0.5)
                continue;
            host::ObjectIdList beyond;
            int count = 0;
            (void)RootComn_GetConnectBlock5(group, first, end, beyond, &count, 0, 0);
            for (const host::ObjectId part : beyond)
                if (part != first) {
                    m = AttributeNumber(part, L"S122") / 2;
                    break;
                }
            break;
        }
    }
    // With h1 2000, h2 2400, a foot 1000 along a span of 4000, and m 100, this gives 100 + 2000 +
    // 100 = 2200.
    height = (h2 - h1) * DistanceXY(g, foot) / gh + h1 + m;
    // Away from the side, half the size is taken off, measured vertically through the slope. For
    // size 200 and slope 0.75 the cosine is 0.8, so 125 comes off and 2200 becomes 2075.
    if (!sidePlacement)
        height -= size / 2 / std::cos(std::atan(slope));
    return 0;
}

}  // namespace tarvo::equipment
