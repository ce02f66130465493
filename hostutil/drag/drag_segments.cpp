// Segment pickers of the drag: the straight segment of a line, polyline or other object under a
// point, and invisible temporary objects that stand for it while the drag runs.
#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_config_file.h"
#include "hostutil/drag/drag_entity.h"
#include "hostutil/drag/drag_shared.h"
#include "hostutil/entities_core.h"
#include "hostutil/resources.h"

#include "host/base/modules.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/face.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entities/polyline2d.h"
#include "host/db/entities/polyline3d.h"
#include "host/db/explode_export.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/detail/prompts_support.h"
#include "host/editor/prompts.h"
#include "host/editor/selection_geometry.h"
#include "host/editor/selection_pick.h"
#include "host/editor/sysvars.h"
#include "host/geom/matrix.h"

#include <cmath>
#include <memory>
#include <optional>

namespace {

using Segment = std::pair<host::Point3d, host::Point3d>;

// What the pieces of an object come to: owned entities searched for a segment at a point.
using Pieces = std::vector<std::unique_ptr<host::Entity>>;

std::optional<host::NestedPick> ObjectAt(const host::Point3d& point)
{
    host::Database* db = host::WorkingDatabase();
    if (db == nullptr)
        return std::nullopt;
    return host::NestedAt(db->CurrentSpaceId(), point, host::detail::DefaultAperture());
}

double DistanceToSegment(const host::Point3d& p, const host::Point3d& a, const host::Point3d& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 == 0.0 ? 0.0 : ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    return std::hypot(p.x - (a.x + t * dx), p.y - (a.y + t * dy));
}

// Pick-box tolerance in drawing units: twice the pick box, in x and in y, in the current view.
double PickTolerance()
{
    const int pickbox = host::GetVarInt(L"PICKBOX");
    if (host::GetVarInt(L"CVPORT") != 0)
        return std::hypot(2.0 * pickbox, 2.0 * pickbox);  // one drawing unit per view pixel
    return pickbox * 18.0;
}

void ExplodeAll(const host::Entity& entity, Pieces& out, int depth = 0)
{
    Pieces parts;
    if (depth > 32 || entity.Explode(parts) != host::Status::Ok)
        return;
    for (auto& part : parts) {
        host::Entity& piece = *part;
        out.push_back(std::move(part));
        ExplodeAll(piece, out, depth + 1);
    }
}

std::optional<Segment> FindSegment(const std::vector<const host::Entity*>& pieces,
                                   const host::Point3d& at, const host::Matrix3d& transform,
                                   double tolerance)
{
    for (const host::Entity* piece : pieces) {
        if (auto* line = host::Cast<host::Line>(piece)) {
            host::Point3d a = line->Start(), b = line->End();
            a.TransformBy(transform);
            b.TransformBy(transform);
            if (DistanceToSegment(at, a, b) <= tolerance)
                return Segment{host::Point3d(a.x, a.y, 0), host::Point3d(b.x, b.y, 0)};
        } else if (auto* face = host::Cast<host::Face>(piece)) {
            for (int i = 0; i < 3; ++i) {
                auto a = face->PointAt(i), b = face->PointAt(i + 1);
                if (a && b && DistanceToSegment(at, *a, *b) <= tolerance)
                    return Segment{host::Point3d(a->x, a->y, 0), host::Point3d(b->x, b->y, 0)};
            }
        }
    }
    return std::nullopt;
}

// Geometry from the exploding exports the custom-object file names. Only modules already
// loaded are asked: the file must not make the drag load code.
std::optional<Segment> SegmentFromExports(host::ObjectId object, const host::Point3d& at,
                                          const host::Matrix3d& transform, double tolerance)
{
    const std::wstring& file = CDrag::customObjFile();
    if (file.empty())
        return std::nullopt;
    hostutil::drag::ConfigRows rows;
    if (hostutil::drag::ReadConfigFile(file, rows) != 0)
        return std::nullopt;
    std::optional<Segment> found;
    for (const host::StringList& row : rows) {
        if (row.size() < 3 || row[0] != L"EXP")
            continue;
        const host::ModuleHandle module = host::FindLoadedModule(row[1]);
        if (!module)
            continue;
        auto fn = host::FindExportAs<host::ExplodeExport>(module, host::ToUtf8(row[2]));
        if (fn == nullptr)
            continue;
        std::vector<std::unique_ptr<host::Entity>> geometry;
        fn(object, geometry);
        std::vector<const host::Entity*> view;
        for (const auto& e : geometry)
            if (e != nullptr)
                view.push_back(e.get());
        found = FindSegment(view, at, transform, tolerance);
        if (found)
            break;
    }
    return found;
}

}  // namespace

int CDrag::GetPLinePoint(host::ObjectId polyline, host::ObjectId vertex, host::Point3d& p1,
                         host::Point3d& p2)
{
    auto entity = host::OpenForRead<host::Entity>(polyline);
    if (!entity)
        return -1;
    std::vector<std::pair<host::Point3d, host::Handle>> positions;
    bool closed = false;
    if (auto* pl2 = host::Cast<host::Polyline2d>(&*entity)) {
        for (int i = 0; i < pl2->NumVerts(); ++i) {
            const host::Vertex2d& v = pl2->Vertices()[i];
            if (v.kind == host::Vertex2dKind::SplineFit)
                continue;
            if (auto p = pl2->VertexPosition(i))
                positions.emplace_back(*p, v.handle);
        }
        closed = pl2->IsClosed();
    } else if (auto* pl3 = host::Cast<host::Polyline3d>(&*entity)) {
        for (const host::Vertex3d& v : pl3->Vertices())
            if (v.kind != host::Vertex3dKind::Control)
                positions.emplace_back(v.position, v.handle);
        closed = pl3->IsClosed();
    } else {
        return -1;
    }
    if (closed && !positions.empty())
        positions.push_back(positions.front());
    const host::Handle wanted = vertex.GetHandle();
    for (std::size_t k = 0; k + 1 < positions.size(); ++k)
        if (!wanted.IsNull() && positions[k].second == wanted) {
            p1 = positions[k].first;
            p2 = positions[k + 1].first;
            return 0;
        }
    return -1;
}

int CDrag::GetPLinePoint(host::ObjectId object, const double point[3], host::Point3d& p1,
                         host::Point3d& p2)
{
    if (point == nullptr)
        return -1;
    const host::Point3d at(point[0], point[1], point[2]);
    auto nested = ObjectAt(at);
    const host::Matrix3d xform = nested ? nested->xform : host::Matrix3d();
    auto entity = host::OpenForRead<host::Entity>(object);
    if (!entity)
        return -1;
    auto* pline = host::Cast<host::Polyline>(&*entity);
    if (pline == nullptr)
        return -1;
    host::Point3d local = at;
    if (auto inverse = xform.Inverse())
        local.TransformBy(*inverse);
    const auto hit = host::PickDistance(*pline, local);
    const int n = hit ? hit->marker : 0;
    if (n < 1 || n > pline->NumVerts())
        return -1;
    if (pline->SegmentType(n - 1) != host::Polyline::SegType::Line) {
        host::Print(hostutil::LoadText(hostutil::res::kPolylineLineSegmentsOnly));
        return -1;
    }
    auto a = pline->PointAt(n - 1);
    auto b = pline->PointAt(n == pline->NumVerts() ? 0 : n);
    if (!a || !b)
        return -1;
    p1 = *a;
    p2 = *b;
    p1.TransformBy(xform);
    p2.TransformBy(xform);
    return 0;
}

int CDrag::GetPLinePoint(const double point[3], host::ObjectId& newObject)
{
    if (point == nullptr)
        return -1;
    const host::Point3d at(point[0], point[1], point[2]);
    auto nested = ObjectAt(at);
    if (!nested)
        return -1;
    std::unique_ptr<host::Entity> made;
    {
        auto entity = host::OpenForRead<host::Entity>(nested->entity);
        if (!entity)
            return -1;
        host::Point3d p1, p2;
        if (host::Cast<host::Polyline>(&*entity) != nullptr) {
            if (GetPLinePoint(nested->entity, point, p1, p2) == 0)
                made = std::make_unique<host::Line>(p1, p2);
        } else if (host::Cast<host::Line>(&*entity) != nullptr ||
                   host::Cast<host::Arc>(&*entity) != nullptr ||
                   host::Cast<host::Circle>(&*entity) != nullptr) {
            auto copy = entity->TransformedCopy(nested->xform);
            if (copy)
                made = std::move(*copy);
        } else if (GetCustomPoint(nested->entity, point, p1, p2, nested->xform) == 0) {
            made = std::make_unique<host::Line>(p1, p2);
        }
    }
    if (!made)
        return -1;
    (void)made->SetLayer(L"0");
    (void)made->SetVisible(false);
    host::ObjectId id;
    // What the drawing does not take is freed with made.
    const hostutil::EntityAdding added = hostutil::AddToModelSpace(made, id);
    if (added != hostutil::EntityAdding::Added && added != hostutil::EntityAdding::NotRedrawn)
        return -1;
    newObject = id;
    return 0;
}

int CDrag::GetCustomPoint(host::ObjectId object, const double point[3], host::Point3d& p1,
                          host::Point3d& p2, const host::Matrix3d& transform)
{
    if (point == nullptr)
        return -1;
    const host::Point3d at(point[0], point[1], 0.0);
    const double tolerance = PickTolerance();
    std::optional<Segment> found;
    {
        auto entity = host::OpenForRead<host::Entity>(object);
        if (entity) {
            Pieces pieces;
            ExplodeAll(*entity, pieces);
            std::vector<const host::Entity*> view;
            for (const auto& piece : pieces)
                view.push_back(piece.get());
            found = FindSegment(view, at, transform, tolerance);
        }
    }
    if (auto fromExports = SegmentFromExports(object, at, transform, tolerance))
        found = fromExports;
    if (!found)
        return -1;
    p1 = found->first;
    p2 = found->second;
    return 0;
}
