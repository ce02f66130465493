// Copying, transformed copies into model space, moving and mirroring, redrawing and refreshing
// entities.
#include "hostutil/entities.h"

#include "host/base/result.h"
#include "host/db/block_record.h"
#include "host/db/database.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/entities/polyline3d.h"
#include "host/db/entity.h"
#include "host/db/symbol_table.h"
#include "host/editor/redraw.h"
#include "host/geom/matrix.h"

#include <memory>

namespace {

// Layer, colour and linetype: what a rebuilt polyline keeps of its source.
void CopyLook(const host::Entity& from, host::Entity& to)
{
    (void)to.SetLayer(from.Layer());
    (void)to.SetColor(from.GetColor());
    (void)to.SetLinetype(from.Linetype());
}

// A new 3D polyline through the transformed vertices. Vertex kinds go along, so a spline-fit
// polyline keeps its frame of control vertices apart from the drawn fit vertices.
std::unique_ptr<host::Entity> RebuildPolyline3d(const host::Polyline3d& source,
                                                const host::Matrix3d& transform)
{
    auto copy = std::make_unique<host::Polyline3d>();
    (void)copy->SetPolyType(source.PolyType());
    for (host::Vertex3d vertex : source.Vertices()) {
        vertex.position = transform * vertex.position;
        vertex.handle = host::Handle();
        if (copy->AppendVertex(vertex) != host::Status::Ok)
            return nullptr;
    }
    (void)copy->SetClosed(source.IsClosed());
    CopyLook(source, *copy);
    return copy;
}

// A new 2D polyline with the source's vertices (kinds, bulges, widths), plane, closed flag and
// type, then carried by the transformation; null when the polyline cannot follow it.
std::unique_ptr<host::Entity> RebuildPolyline2d(const host::Polyline2d& source,
                                                const host::Matrix3d& transform)
{
    auto copy = std::make_unique<host::Polyline2d>();
    (void)copy->SetPolyType(source.PolyType());
    (void)copy->SetNormal(source.Normal());
    (void)copy->SetElevation(source.Elevation());
    for (host::Vertex2d vertex : source.Vertices()) {
        vertex.handle = host::Handle();
        if (copy->AppendVertex(vertex) != host::Status::Ok)
            return nullptr;
    }
    (void)copy->SetClosed(source.IsClosed());
    CopyLook(source, *copy);
    if (copy->TransformBy(transform) != host::Status::Ok)
        return nullptr;
    return copy;
}

std::unique_ptr<host::Entity> TransformedCopyOf(const host::Entity& entity,
                                                const host::Matrix3d& transform)
{
    if (const auto* polyline = host::Cast<host::Polyline3d>(&entity))
        return RebuildPolyline3d(*polyline, transform);
    if (const auto* polyline = host::Cast<host::Polyline2d>(&entity))
        return RebuildPolyline2d(*polyline, transform);
    auto copy = entity.TransformedCopy(transform);
    return copy ? std::move(*copy) : nullptr;
}

// The mirror line along one edge of the entity's extents: 1 top, 2 bottom, 3 right, 4 left, at
// the height of the lower corner. Host entities keep their geometry in world coordinates, so the
// extents need no further transformation. False for another kind or no extents.
bool ExtentsEdge(const host::Entity& entity, int kind, host::Point3d& a, host::Point3d& b)
{
    auto extents = entity.GeomExtents();
    if (!extents)
        return false;
    const host::Point3d lo = extents->Min();
    const host::Point3d hi = extents->Max();
    const double z = lo.z;
    switch (kind) {
        case 1:
            a = {lo.x, hi.y, z};
            b = {hi.x, hi.y, z};
            return true;
        case 2:
            a = {lo.x, lo.y, z};
            b = {hi.x, lo.y, z};
            return true;
        case 3:
            a = {hi.x, lo.y, z};
            b = {hi.x, hi.y, z};
            return true;
        case 4:
            a = {lo.x, lo.y, z};
            b = {lo.x, hi.y, z};
            return true;
        default:
            return false;
    }
}

}  // namespace

extern "C" {

HOSTUTIL_API int ApiComn_CopyEntity(host::DbObject* object, host::Entity** copy)
{
    if (object == nullptr || copy == nullptr)
        return -1;
    *copy = nullptr;
    return host::Guarded(-1, [&] {
        std::unique_ptr<host::DbObject> clone = object->Clone();
        if (host::Cast<host::Entity>(clone.get()) != nullptr)
            *copy = static_cast<host::Entity*>(clone.release());
        return 0;
    });
}

HOSTUTIL_API int ApiComn_Clone(host::Entity* entity, const host::Matrix3d& transform)
{
    if (entity == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        host::Database* db = host::WorkingDatabase();
        if (db == nullptr)
            return -1;
        if (!db->OpenForRead<host::BlockTable>(db->BlockTableId()))
            return -1;
        auto space = db->OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
        if (!space)
            return -1;
        std::unique_ptr<host::Entity> copy = TransformedCopyOf(*entity, transform);
        if (copy == nullptr)
            return host::ReportFailure({host::Status::NotApplicable,
                                        L"the entity cannot be copied with this transformation"},
                                       -1);
        auto added = space->AppendEntity(std::move(copy));
        if (!added)
            return host::ReportFailure(
                {added.status(), L"the copy could not be added to model space"}, -1);
        return 0;
    });
}

HOSTUTIL_API int ApiComn_MoveEntity(host::Entity* entity, const host::Point3d* points, int type,
                                    int kind)
{
    if (entity == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        host::Matrix3d transform;
        switch (type) {
            case 0:
                if (points == nullptr)
                    return -1;
                transform = host::Matrix3d::Translation(points[0] - host::Point3d::kOrigin);
                break;
            case 1:
                return 0;
            case 2: {
                host::Point3d a, b;
                if (points != nullptr) {
                    a = points[0];
                    b = points[1];
                } else if (!ExtentsEdge(*entity, kind, a, b)) {
                    return -1;
                }
                transform = host::Matrix3d::Mirroring(a, b);
                break;
            }
            default:
                return -1;
        }
        // A refusal (not open for write, a transformation the kind cannot follow) is a failure,
        // not a silent success.
        return entity->TransformBy(transform) == host::Status::Ok ? 0 : -1;
    });
}

HOSTUTIL_API int ApiComn_DrawEntity(host::DbObject* object, bool show)
{
    if (object == nullptr || !object->IsDatabaseResident())
        return -1;
    return host::Guarded(-1, [&] {
        const auto mode = show ? host::RedrawMode::Show : host::RedrawMode::Blank;
        return host::Redraw(object->Id(), static_cast<int>(mode)) == host::Status::Ok ? 0 : -1;
    });
}

HOSTUTIL_API int ApiComn_BlockRefresh(host::ObjectId id)
{
    return host::Guarded(1, [&] {
        auto object = host::OpenForWrite<host::DbObject>(id);
        if (!object)
            return 1;
        // Setting an entity's colour to itself is a change: the entity is marked modified and
        // its graphics are made again when it closes.
        if (auto* entity = host::Cast<host::Entity>(object.get()))
            (void)entity->SetColor(entity->GetColor());
        return 0;
    });
}

}  // extern "C"
