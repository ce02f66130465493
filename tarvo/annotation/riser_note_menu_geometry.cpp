// The riser-note menu's geometry routines.
#include "tarvo/annotation/riser_note_menu_geometry.h"

#include "tarvo/annotation/anno_geometry.h"
#include "tarvo/annotation/riser_note_arrow_reversal.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/route_geometry_rules.h"

#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/entities/ray.h"
#include "host/db/entities/xline.h"
#include "host/db/open.h"
#include "tarvo/common/routines/part_reads.h"

#include <cmath>
#include <limits>

int FoldedSegmentAngle(const host::Point3d& p, const host::Point3d& q)
{
    int angle = RuleComn_getIntAngle(p, q);
    if (angle < 0)
        angle += 360;
    while (angle >= 180)
        angle -= 180;
    return angle;
}

int NearestStraightSegment(const host::Polyline& polyline, const host::Point3d& point)
{
    const int count = polyline.NumVerts();
    if (count < 2)
        return -1;
    int best = -1;
    double bestDistance = std::numeric_limits<double>::max();
    const int segments = polyline.Closed() ? count : count - 1;
    for (int i = 0; i < segments; ++i) {
        if (polyline.SegmentType(i) != host::Polyline::SegType::Line)
            continue;
        const host::Result<host::Point3d> a = polyline.PointAt(i);
        const host::Result<host::Point3d> b = polyline.PointAt((i + 1) % count);
        if (!a || !b)
            continue;
        host::Point3d foot;
        if (PerpendicularFoot(*a, *b, point, foot) != 0)
            continue;
        const double distance = std::hypot(point.x - foot.x, point.y - foot.y);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

int NearestStraightSegment(host::ObjectId polyline, const host::Point3d& point)
{
    auto opened = host::OpenForRead<host::Polyline>(polyline);
    return opened ? NearestStraightSegment(*opened, point) : -1;
}

std::optional<host::Point3d> CrossingOfLines(const host::Point3d& a1, const host::Point3d& a2,
                                             const host::Point3d& b1, const host::Point3d& b2)
{
    const double dax = a2.x - a1.x;
    const double day = a2.y - a1.y;
    const double dbx = b2.x - b1.x;
    const double dby = b2.y - b1.y;
    const double cross = dax * dby - day * dbx;
    const double lengths = std::hypot(dax, day) * std::hypot(dbx, dby);
    if (!(lengths > 0.0) || std::abs(cross) <= 1e-12 * lengths)
        return std::nullopt;
    const double t = ((b1.x - a1.x) * dby - (b1.y - a1.y) * dbx) / cross;
    return host::Point3d(a1.x + t * dax, a1.y + t * day, a1.z);
}

namespace {

// The line of the entity a leader end snaps to; none for other entities.
std::optional<std::pair<host::Point3d, host::Point3d>> TargetLine(host::ObjectId entity,
                                                                  const host::Point3d& to)
{
    if (auto line = host::OpenForRead<host::Line>(entity))
        return std::pair{line->Start(), line->End()};
    if (auto circle = host::OpenForRead<host::Circle>(entity)) {
        const host::Point3d c = circle->Center();
        return std::pair{c, host::Point3d(c.x + 100.0, c.y, c.z)};
    }
    if (auto opened = host::OpenForRead<host::Entity>(entity)) {
        const host::InfiniteLine* infinite = host::Cast<host::Xline>(opened.get());
        if (infinite == nullptr)
            infinite = host::Cast<host::Ray>(opened.get());
        if (infinite != nullptr) {
            const host::Point3d b = infinite->BasePoint();
            const host::Vector3d d = infinite->UnitDir();
            return std::pair{b, host::Point3d(b.x + d.x, b.y + d.y, b.z)};
        }
    }
    if (auto polyline = host::OpenForRead<host::Polyline>(entity)) {
        const int segment = NearestStraightSegment(*polyline, to);
        if (segment < 0)
            return std::nullopt;
        const auto a = polyline->PointAt(segment);
        const auto b = polyline->PointAt((segment + 1) % polyline->NumVerts());
        if (!a || !b)
            return std::nullopt;
        return std::pair{*a, *b};
    }
    if (!tarvo::PartNameOf(entity).empty()) {
        host::ObjectId part = entity;
        std::vector<host::Point3d> points;
        if (KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr) != 0 ||
            points.size() != 2)
            return std::nullopt;
        return std::pair{points[0], points[1]};
    }
    return std::nullopt;
}

}  // namespace

host::Point3d SnapLeaderEndToEntity(const host::Point3d& from, const host::Point3d& to,
                                    host::ObjectId entity)
{
    const auto target = TargetLine(entity, to);
    if (!target)
        return to;
    return CrossingOfLines(from, to, target->first, target->second).value_or(to);
}

int IsLeaderLocateTarget(host::ObjectId entity)
{
    auto opened = host::OpenForRead<host::Entity>(entity);
    if (!opened)
        return 1;
    if (host::Cast<host::BlockReference>(opened.get()) != nullptr) {
        opened.Close();
        return tarvo::PartNameOf(entity).starts_with(L"RT") ? 0 : 1;
    }
    const host::Entity* e = opened.get();
    const bool accepted = host::Cast<host::Line>(e) != nullptr ||
                          host::Cast<host::Circle>(e) != nullptr ||
                          host::Cast<host::Polyline>(e) != nullptr ||
                          host::Cast<host::Polyline2d>(e) != nullptr ||
                          host::Cast<host::Xline>(e) != nullptr ||
                          host::Cast<host::Ray>(e) != nullptr;
    return accepted ? 0 : 1;
}

host::Point3d SlideVertexAlongSegment(const host::Polyline& polyline, int v,
                                      const host::Point3d& cursor)
{
    const host::Result<host::Point3d> before = polyline.PointAt(v - 1);
    const host::Result<host::Point3d> corner = polyline.PointAt(v);
    if (!before || !corner)
        return cursor;
    const bool level = FoldedSegmentAngle(*before, *corner) < 1;
    const host::Point3d guide = level ? host::Point3d(cursor.x, cursor.y + 100.0, cursor.z)
                                      : host::Point3d(cursor.x + 100.0, cursor.y, cursor.z);
    host::Point3d slid = CrossingOfLines(*before, *corner, cursor, guide).value_or(cursor);
    slid.z = corner->z;
    return slid;
}

std::optional<std::pair<std::wstring, std::wstring>> RiserNoteRecordFields(
    const std::wstring& record)
{
    std::vector<std::wstring> fields;
    if (SplitTrimmed(record, fields, L',') != 2)
        return std::nullopt;
    return std::pair{fields[0], fields[1]};
}
