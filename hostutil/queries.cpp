// Nearest defining points, extents corners and the flat description of an entity.
#include "hostutil/queries.h"
#include "hostutil/queries_core.h"

#include "host/base/result.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/dimension.h"
#include "host/db/entities/leader.h"
#include "host/db/entities/line.h"
#include "host/db/entities/mtext.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline3d.h"
#include "host/db/entities/text.h"

#include <cmath>
#include <optional>

namespace {

// The start when strictly nearer, else the end.
const host::Point3d& NearerEnd(const host::Point3d& start, const host::Point3d& end,
                               const host::Point3d& p)
{
    return p.DistanceTo(start) < p.DistanceTo(end) ? start : end;
}

host::Point3d ArcPointAt(const host::Arc& arc, double angleRad)
{
    const host::Point3d& c = arc.Center();
    return {c.x + arc.Radius() * std::cos(angleRad), c.y + arc.Radius() * std::sin(angleRad), c.z};
}

// The first nearest vertex, taken at the height of p; nothing without vertices.
std::optional<host::Point3d> NearestVertex(const host::Polyline& polyline, const host::Point3d& p)
{
    std::optional<host::Point3d> best;
    double bestDistance = 0.0;
    for (int i = 0; i < polyline.NumVerts(); ++i) {
        const host::Point2d v = polyline.Point2dAt(i).ValueOr(host::Point2d());
        const host::Point3d candidate(v.x, v.y, p.z);
        const double d = p.DistanceTo(candidate);
        if (!best || d < bestDistance) {
            best = candidate;
            bestDistance = d;
        }
    }
    return best;
}

// The point of the circle towards p, seen in the circle's plane; nothing when p is over the
// centre, where every point of the circle is as near.
std::optional<host::Point3d> CirclePointTowards(const host::Circle& circle, const host::Point3d& p)
{
    const host::Vector3d& normal = circle.Normal();
    host::Vector3d toward = p - circle.Center();
    toward -= normal * toward.DotProduct(normal);
    const double length = toward.Length();
    if (length == 0.0)
        return std::nullopt;
    return circle.Center() + toward * (circle.Radius() / length);
}

bool IsEmptyText(const host::Entity& entity)
{
    if (const auto* text = host::Cast<host::Text>(&entity))
        return text->TextString().empty();
    if (const auto* mtext = host::Cast<host::MText>(&entity))
        return mtext->Contents().empty();
    return false;
}

// Fills the type and the kind's fields; false for a kind the record does not describe.
bool DescribeKind(const host::Entity& entity, entdata& record)
{
    if (const auto* line = host::Cast<host::Line>(&entity)) {
        record.type = kEntDataLine;
        record.points = {line->Start(), line->End()};
    } else if (const auto* circle = host::Cast<host::Circle>(&entity)) {
        record.type = kEntDataCircle;
        record.value1 = circle->Radius();
        record.point = circle->Center();
    } else if (const auto* arc = host::Cast<host::Arc>(&entity)) {
        record.type = kEntDataArc;
        record.value1 = arc->Radius();
        record.value2 = arc->StartAngleRad();
        record.value3 = arc->EndAngleRad();
        record.point = arc->Center();
    } else if (const auto* text = host::Cast<host::Text>(&entity)) {
        record.type = kEntDataText;
        record.value1 = text->RotationRad();
        record.value2 = text->Height();
        record.value3 = text->WidthFactor();
        record.point = text->Position();
        record.text = text->TextString();
        record.justification = 3;
    } else if (const auto* reference = host::Cast<host::BlockReference>(&entity)) {
        record.type = kEntDataBlockReference;
        record.blockName = reference->BlockName();
    } else if (const auto* polyline = host::Cast<host::Polyline>(&entity)) {
        record.type = kEntDataPolyline;
        for (int i = 0; i < polyline->NumVerts(); ++i) {
            const host::Point2d v = polyline->Point2dAt(i).ValueOr(host::Point2d());
            record.points.emplace_back(v.x, v.y, polyline->Elevation());
        }
        record.openFlag = polyline->Closed() ? 0 : 1;
    } else if (host::Cast<host::Polyline3d>(&entity) != nullptr) {
        record.type = kEntDataPolyline3d;
    } else if (host::Cast<host::Dimension>(&entity) != nullptr) {
        record.type = kEntDataDimension;
    } else if (host::Cast<host::Leader>(&entity) != nullptr) {
        record.type = kEntDataLeader;
    } else {
        return false;
    }
    return true;
}

}  // namespace

namespace hostutil {

NearPointFinding NearestDefiningPoint(const host::Entity& entity, const host::Point3d& point,
                                      host::Point3d& nearest)
{
    if (const auto* line = host::Cast<host::Line>(&entity)) {
        nearest = NearerEnd(line->Start(), line->End(), point);
    } else if (const auto* arc = host::Cast<host::Arc>(&entity)) {
        nearest = NearerEnd(ArcPointAt(*arc, arc->StartAngleRad()),
                            ArcPointAt(*arc, arc->EndAngleRad()), point);
    } else if (const auto* polyline = host::Cast<host::Polyline>(&entity)) {
        auto vertex = NearestVertex(*polyline, point);
        if (!vertex)
            return NearPointFinding::NoPoint;
        nearest = *vertex;
    } else if (const auto* circle = host::Cast<host::Circle>(&entity)) {
        auto onCircle = CirclePointTowards(*circle, point);
        if (!onCircle)
            return NearPointFinding::NoPoint;
        nearest = *onCircle;
    } else {
        return NearPointFinding::OtherKind;
    }
    return NearPointFinding::Found;
}

std::pair<host::Point3d, host::Point3d> ExtentsCorners(const host::Entity& entity)
{
    // Host entities keep their geometry in world coordinates: no entity coordinate system
    // applies on top of the extents.
    auto extents = IsEmptyText(entity) ? host::Result<host::Extents3d>(host::Status::NullExtents)
                                       : entity.GeomExtents();
    // Two corners all the same, so callers reading both never run off the array.
    if (!extents)
        return {host::Point3d::kOrigin, host::Point3d::kOrigin};
    return {extents->Min(), extents->Max()};
}

bool DescribeEntity(const host::Entity& entity, entdata& record)
{
    record.points.clear();
    record.layer = entity.Layer();
    record.linetype = entity.Linetype();
    record.colorIndex = entity.ColorIndex();
    if (!DescribeKind(entity, record))
        return false;
    record.ownerBlock = entity.BlockId();
    return true;
}

}  // namespace hostutil

extern "C" {

HOSTUTIL_API int ApiComn_GetNearPoint(host::Entity* entity, const host::Point3d& point,
                                      host::Point3d* nearest)
{
    if (entity == nullptr || nearest == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        // Another kind leaves *nearest untouched and is no failure.
        return hostutil::NearestDefiningPoint(*entity, point, *nearest) ==
                       hostutil::NearPointFinding::NoPoint
                   ? 1
                   : 0;
    });
}

HOSTUTIL_API int ApiComn_GetEntityRang(host::Entity* entity, std::vector<host::Point3d>& corners)
{
    if (entity == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        const auto [min, max] = hostutil::ExtentsCorners(*entity);
        corners.push_back(min);
        corners.push_back(max);
        return 0;
    });
}

HOSTUTIL_API int ApiComn_GetEntityInfo(host::Entity* entity, entdata& record)
{
    if (entity == nullptr)
        return -1;
    return host::Guarded(-1, [&] { return hostutil::DescribeEntity(*entity, record) ? 0 : -1; });
}

}  // extern "C"
