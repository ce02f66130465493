// Copying, transformed copies into model space, moving and mirroring, redrawing and refreshing
// entities.
#include "hostutil/entities.h"
#include "hostutil/entities_core.h"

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

// The mirror line along one edge of the entity's extents, at the height of the lower corner.
// Host entities keep their geometry in world coordinates, so the extents need no further
// transformation. False for another edge or no extents.
bool ExtentsEdgeLine(const host::Entity& entity, hostutil::ExtentsEdge edge, host::Point3d& a,
                     host::Point3d& b)
{
    auto extents = entity.GeomExtents();
    if (!extents)
        return false;
    const host::Point3d lo = extents->Min();
    const host::Point3d hi = extents->Max();
    const double z = lo.z;
    switch (edge) {
        case hostutil::ExtentsEdge::Top:
            a = {lo.x, hi.y, z};
            b = {hi.x, hi.y, z};
            return true;
        case hostutil::ExtentsEdge::Bottom:
            a = {lo.x, lo.y, z};
            b = {hi.x, lo.y, z};
            return true;
        case hostutil::ExtentsEdge::Right:
            a = {hi.x, lo.y, z};
            b = {hi.x, hi.y, z};
            return true;
        case hostutil::ExtentsEdge::Left:
            a = {lo.x, lo.y, z};
            b = {lo.x, hi.y, z};
            return true;
        default:
            return false;
    }
}

}  // namespace

namespace hostutil {

std::unique_ptr<host::Entity> CopyOfEntity(const host::DbObject& object)
{
    std::unique_ptr<host::DbObject> clone = object.Clone();
    if (host::Cast<host::Entity>(clone.get()) == nullptr)
        return nullptr;
    return std::unique_ptr<host::Entity>(static_cast<host::Entity*>(clone.release()));
}

bool AddTransformedCopy(const host::Entity& entity, const host::Matrix3d& transform)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return false;
    if (!db->OpenForRead<host::BlockTable>(db->BlockTableId()))
        return false;
    auto space = db->OpenForWrite<host::BlockRecord>(db->ModelSpaceId());
    if (!space)
        return false;
    std::unique_ptr<host::Entity> copy = TransformedCopyOf(entity, transform);
    if (copy == nullptr) {
        (void)host::ReportFailure(
            {host::Status::NotApplicable, L"the entity cannot be copied with this transformation"},
            0);
        return false;
    }
    auto added = space->AppendEntity(std::move(copy));
    if (!added) {
        (void)host::ReportFailure({added.status(), L"the copy could not be added to model space"},
                                  0);
        return false;
    }
    return true;
}

// A refusal (not open for write, a transformation the kind cannot follow) is a failure, not a
// silent success.
bool MoveEntityBy(host::Entity& entity, const host::Vector3d& offset)
{
    return entity.TransformBy(host::Matrix3d::Translation(offset)) == host::Status::Ok;
}

bool MirrorEntity(host::Entity& entity, const host::Point3d& a, const host::Point3d& b)
{
    return entity.TransformBy(host::Matrix3d::Mirroring(a, b)) == host::Status::Ok;
}

bool MirrorAboutExtentsEdge(host::Entity& entity, ExtentsEdge edge)
{
    host::Point3d a, b;
    return ExtentsEdgeLine(entity, edge, a, b) && MirrorEntity(entity, a, b);
}

bool RedrawObject(host::ObjectId id, bool show)
{
    const auto mode = show ? host::RedrawMode::Show : host::RedrawMode::Blank;
    return host::Redraw(id, static_cast<int>(mode)) == host::Status::Ok;
}

bool RefreshGraphics(host::ObjectId id)
{
    auto object = host::OpenForWrite<host::DbObject>(id);
    if (!object)
        return false;
    // Setting an entity's colour to itself is a change: the entity is marked modified and its
    // graphics are made again when it closes.
    if (auto* entity = host::Cast<host::Entity>(object.get()))
        (void)entity->SetColor(entity->GetColor());
    return true;
}

}  // namespace hostutil

extern "C" {

HOSTUTIL_API int ApiComn_CopyEntity(host::DbObject* object, host::Entity** copy)
{
    if (object == nullptr || copy == nullptr)
        return -1;
    *copy = nullptr;
    return host::Guarded(-1, [&] {
        *copy = hostutil::CopyOfEntity(*object).release();
        return 0;
    });
}

HOSTUTIL_API int ApiComn_Clone(host::Entity* entity, const host::Matrix3d& transform)
{
    if (entity == nullptr)
        return -1;
    return host::Guarded(-1,
                         [&] { return hostutil::AddTransformedCopy(*entity, transform) ? 0 : -1; });
}

HOSTUTIL_API int ApiComn_MoveEntity(host::Entity* entity, const host::Point3d* points, int type,
                                    int kind)
{
    if (entity == nullptr)
        return -1;
    if (type == 0 && points == nullptr)
        return -1;
    return host::Guarded(-1, [&] {
        switch (type) {
            case 0:
                return hostutil::MoveEntityBy(*entity, points[0] - host::Point3d::kOrigin) ? 0 : -1;
            case 1:
                return 0;
            case 2:
                if (points != nullptr)
                    return hostutil::MirrorEntity(*entity, points[0], points[1]) ? 0 : -1;
                return hostutil::MirrorAboutExtentsEdge(*entity,
                                                        static_cast<hostutil::ExtentsEdge>(kind))
                           ? 0
                           : -1;
            default:
                return -1;
        }
    });
}

HOSTUTIL_API int ApiComn_DrawEntity(host::DbObject* object, bool show)
{
    if (object == nullptr || !object->IsDatabaseResident())
        return -1;
    return host::Guarded(-1, [&] { return hostutil::RedrawObject(object->Id(), show) ? 0 : -1; });
}

HOSTUTIL_API int ApiComn_BlockRefresh(host::ObjectId id)
{
    return host::Guarded(1, [&] { return hostutil::RefreshGraphics(id) ? 0 : 1; });
}

}  // extern "C"
