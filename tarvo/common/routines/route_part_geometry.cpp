// Small routines on route parts shared by the route engines, the reactors and the repairs.
#include "tarvo/common/routines/route_part_geometry.h"

#include "hostutil/xdata_core.h"
#include "hostutil/xdata_find.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/block_extents.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/routines/number_texts.h"

#include "host/base/numbers.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/geom/lines.h"
#include "host/geom/matrix.h"

#include <optional>

namespace tarvo::routeedit {

// Reads the link fields of route parts and answers geometric questions about them, mostly in plan
// view. Both LinkFields overloads end in this splitter, which drops one empty field at the end, so
// "a|b|" gives two fields. The perpendicular distance builds a probe line through the point and
// leaves the crossing to the segment intersection. Outlines come from the part's hidden-line
// polyline, with its extents as the fallback. Failed reads show up as nullopt, an empty list, a
// negative result or a zero angle, which callers have to tell apart from real values.
host::StringList SplitLinkRecord(const std::wstring& record)
{
    host::StringList fields = host::Split(record, L"|");
    if (!fields.empty() && fields.back().empty())
        fields.pop_back();
    return fields;
}

std::optional<host::StringList> LinkFields(const host::DbObject& object)
{
    std::wstring record;
    if (!hostutil::FirstXDataString(object, kxcomn::kLinkApp, record))
        return std::nullopt;
    return SplitLinkRecord(record);
}

// The object is open just for the length of this call; the fields are returned by value and stay
// usable afterwards.
std::optional<host::StringList> LinkFields(host::ObjectId id)
{
    auto object = host::OpenForRead(id);
    if (!object)
        return std::nullopt;
    return LinkFields(*object);
}

namespace {

// The vertices of the last polyline on the hidden-line layer of the reference's definition,
// placed by the reference; empty when there is none.
std::vector<host::Point3d> HiddenLineOutline(const host::BlockReference& reference)
{
    auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    if (!block)
        return {};
    std::vector<host::Point3d> outline;
    const host::Matrix3d transform = reference.BlockTransform();
    for (host::ObjectId id : block->EntityIds()) {
        auto polyline = host::OpenForRead<host::Polyline>(id);
        if (!polyline || !host::EqualCaseless(polyline->Layer(), KXHIDE_LAYER))
            continue;
        // Each matching polyline replaces the one before it, so vertices of two polylines are not
        // mixed. If the last match yields no vertex, the outline is empty and GetRouteOutline
        // turns to the extents.
        outline.clear();
        for (int i = 0; i < polyline->NumVerts(); ++i)
            if (auto p = polyline->PointAt(i))
                outline.push_back(transform * *p);
    }
    return outline;
}

}  // namespace

}  // namespace tarvo::routeedit

namespace {

// How far the perpendicular probe reaches from the point; the lines are extended to meet it.
constexpr double kPerpendicularReach = 100.0;

host::Point3d Flat(const host::Point3d& p)
{
    return host::Point3d(p.x, p.y, 0.0);
}

}  // namespace

int IntersectSegmentsFlat(const host::Point3d& a, const host::Point3d& b, const host::Point3d& c,
                          const host::Point3d& d, host::Point3d& result, int extendMode)
{
    if (extendMode < 0 || extendMode > 3)
        return -1;
    const auto flat = [](const host::Point3d& p) { return host::Point3d(p.x, p.y, 0.0); };
    const host::Point3d a0 = flat(a), b0 = flat(b), c0 = flat(c), d0 = flat(d);
    const auto line = host::IntersectLines2d(a0, b0, c0, d0, true);
    if (!line)
        return 1;
    // Where the crossing lies along each segment: 0 at its start, 1 at its end.
    const auto along = [](const host::Point3d& from, const host::Point3d& to,
                          const host::Point3d& p) {
        const host::Vector3d v = to - from;
        const double length2 = v.DotProduct(v);
        // The projection divided by the squared length: from (0,0) to (10,0), the point (4,0)
        // gives 40 / 100 = 0.4. A segment of no length answers 0, which avoids the division and
        // counts as within.
        return length2 == 0.0 ? 0.0 : (p - from).DotProduct(v) / length2;
    };
    // The slack is a share of the segment's length, not a distance: on a segment 1000 long it
    // allows 0.000001 units beyond either end.
    constexpr double kSlack = 1e-9;
    const auto within = [&](double t) { return t >= -kSlack && t <= 1.0 + kSlack; };
    const bool extendFirst = extendMode == 1 || extendMode == 3;
    const bool extendSecond = extendMode == 2 || extendMode == 3;
    // An extended line skips its own test, so mode 3 accepts any crossing found and mode 0 needs
    // both tests to pass.
    if (!extendFirst && !within(along(a0, b0, *line)))
        return 1;
    if (!extendSecond && !within(along(c0, d0, *line)))
        return 1;
    result = host::Point3d(line->x, line->y, 0.0);
    return 0;
}

double PerpendicularDistance(const host::Point3d& a, const host::Point3d& b,
                             const host::Point3d& point, host::Point3d& foot, int extendMode)
{
    // With a at (0,0), b at (10,0) and the point at (4,5), the angle is 0 and the probe runs at 90
    // degrees, away from the line. It meets the line at (4,0) because mode 3 extends it backwards,
    // and the distance is 5.
    const double alongDeg = DuctCore_Round3(RootComn_Get2PointAngle(a, b));
    host::Point3d across;
    RootComn_PointRotation2(point, kPerpendicularReach, alongDeg + 90.0, across);
    // A local result, so the caller's foot is untouched when the lines do not meet.
    host::Point3d found;
    if (IntersectSegmentsFlat(Flat(a), Flat(b), Flat(point), Flat(across), found, extendMode) != 0)
        return -1.0;
    foot = found;
    return point.DistanceTo(foot);
}

void GetRouteOutline(const host::Entity& entity, std::vector<host::Point3d>& points)
{
    points.clear();
    // The cast helper is given a non-const pointer; the result is held as const again, and the
    // entity is not changed here.
    const auto* reference = host::Cast<host::BlockReference>(const_cast<host::Entity*>(&entity));
    if (reference == nullptr)
        return;
    points = tarvo::routeedit::HiddenLineOutline(*reference);
    if (!points.empty())
        return;
    host::Extents3d box;
    (void)KxComn_getBlockRefGeomExtents(reference, box, host::Matrix3d::Identity(), 0);
    // The extents call's own result is ignored; whether the box is valid decides if there is an
    // outline.
    if (!box.IsValid())
        return;
    const host::Point3d low = box.Min(), high = box.Max();
    points = {{low.x, low.y, low.z}, {high.x, low.y, low.z}, {high.x, high.y, low.z},
              {low.x, high.y, low.z}};
}

void GetRouteConnectPoints(host::ObjectId part, std::vector<host::Point3d>& points)
{
    points.clear();
    // A failed call may have left points behind, so the list is emptied again.
    if (KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        points.clear();
}

double DuctCore_GetRouteAngle(host::ObjectId piece)
{
    host::Point3d first;
    host::Point3d second;
    // The 0.0 for an unreadable piece is also a possible direction, so callers cannot recognise a
    // failure by the value.
    if (RuleComn_rootPoint(piece, first, second, false) != 0)
        return 0.0;
    return RootComn_Get2PointAngle(first, second);
}
