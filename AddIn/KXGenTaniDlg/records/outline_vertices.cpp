#include "AddIn/KXGenTaniDlg/records/outline_vertices.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

namespace gentani {

namespace {

void AppendVertices(const host::Polyline& polyline, PointList& points)
{
    for (int i = 0; i < polyline.NumVerts(); ++i)
        if (auto point = polyline.PointAt(i))
            points.push_back(*point);
}

}  // namespace

PointList FirstBlockPolylineVertices(const host::BlockReference& reference)
{
    PointList points;
    auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    if (!block)
        return points;
    for (const host::ObjectId member : block->EntityIds()) {
        auto polyline = host::OpenForRead<host::Polyline>(member);
        if (polyline) {
            AppendVertices(*polyline, points);
            break;
        }
    }
    return points;
}

int GetOutlineVertices(host::ObjectId entityId, PointList& points)
{
    points.clear();
    auto entity = host::OpenForRead<host::Entity>(entityId);
    if (!entity)
        return -1;
    if (const auto* polyline = host::Cast<host::Polyline>(entity.get())) {
        AppendVertices(*polyline, points);
        return polyline->Closed() ? 1 : 0;
    }
    const auto* reference = host::Cast<host::BlockReference>(entity.get());
    if (reference == nullptr)
        return -1;
    points = FirstBlockPolylineVertices(*reference);
    if (points.empty())
        return -1;
    const host::Matrix3d transform = reference->BlockTransform();
    for (host::Point3d& point : points)
        point = transform * point;
    return 1;
}

int GetSectionVertices(host::ObjectId sectionId, PointList& points)
{
    points.clear();
    auto reference = host::OpenForRead<host::BlockReference>(sectionId);
    if (!reference)
        return -1;
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return -1;
    const host::Point3d& at = reference->Position();
    for (const host::ObjectId member : block->EntityIds()) {
        auto polyline = host::OpenForRead<host::Polyline>(member);
        if (!polyline)
            continue;
        for (int i = 0; i < polyline->NumVerts(); ++i)
            if (auto point = polyline->PointAt(i))
                points.emplace_back(point->x + at.x, point->y + at.y, 0.0);
    }
    return 0;
}

}  // namespace gentani
