#include "host/editor/host_commands/stretch.h"

#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/detail/prompts_support.h"
#include "host/editor/selection.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>

namespace host::commands {

bool CrossingPolygon::Contains(const Point3d& p) const
{
    const std::size_t n = vertices.size();
    if (n < 3)
        return false;
    constexpr double kTol = 1e-9;
    bool inside = false;
    for (std::size_t i = 0, j = n - 1; i < n; j = i++) {
        const Point3d& a = vertices[i];
        const Point3d& b = vertices[j];
        // On an edge counts as inside.
        const double cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
        if (std::abs(cross) <= kTol * std::max(1.0, std::hypot(b.x - a.x, b.y - a.y)) &&
            p.x >= std::min(a.x, b.x) - kTol && p.x <= std::max(a.x, b.x) + kTol &&
            p.y >= std::min(a.y, b.y) - kTol && p.y <= std::max(a.y, b.y) + kTol)
            return true;
        // Half-open rule: an edge counts when one end is above the ray and the other on or
        // below it, so a ray through a vertex is counted once.
        if ((a.y > p.y) != (b.y > p.y)) {
            const double x = a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y);
            if (p.x < x)
                inside = !inside;
        }
    }
    return inside;
}

namespace {

// The crossing polygon an item of the set was chosen with, from its pick data (points relative
// to the view target): a window's two corners give its rectangle, more points the polygon.
CrossingPolygon PolygonOf(SelectionSetName set, std::int32_t index)
{
    auto data = SelectionPickData(set, index);
    if (!data || data->size() < 2)
        return {};
    const auto method = IntOf((*data)[1].value);
    if (!method || *method != pick_method::kCrossing)
        return {};
    const Vector3d target = detail::InputVarPoint(L"TARGET", Point3d::kOrigin) - Point3d::kOrigin;
    std::vector<Point3d> points;
    for (const CodedValue& v : *data)
        if (v.code == rt::kPoint3d)
            if (auto p = PointOf(v.value))
                points.push_back(*p + target);
    if (points.size() == 2) {
        const Point3d& a = points[0];
        const Point3d& b = points[1];
        return {{{std::min(a.x, b.x), std::min(a.y, b.y), a.z},
                 {std::max(a.x, b.x), std::min(a.y, b.y), a.z},
                 {std::max(a.x, b.x), std::max(a.y, b.y), a.z},
                 {std::min(a.x, b.x), std::max(a.y, b.y), a.z}}};
    }
    if (points.size() > 3 && points.front().IsEqualTo(points.back()))
        points.pop_back();  // closed by repeating the first vertex
    return {points};
}

// Lines and polylines move the points inside; anything else moves when wholly inside.
void StretchOne(Entity& entity, const CrossingPolygon& polygon, const Vector3d& displacement)
{
    if (auto* line = Cast<Line>(&entity)) {
        const bool start = polygon.Contains(line->Start());
        const bool end = polygon.Contains(line->End());
        if (start)
            (void)line->SetStart(line->Start() + displacement);
        if (end)
            (void)line->SetEnd(line->End() + displacement);
        return;
    }
    if (auto* polyline = Cast<Polyline>(&entity)) {
        // Vertices live in the polyline's plane: carry the displacement into it.
        const Matrix3d toPlane = Matrix3d::WorldToPlane(polyline->Normal());
        const Vector3d inPlane = toPlane * displacement;
        for (int i = 0; i < polyline->NumVerts(); ++i) {
            auto world = polyline->PointAt(i);
            auto local = polyline->Point2dAt(i);
            if (world && local && polygon.Contains(*world))
                (void)polyline->SetPointAt(i, Point2d(local->x + inPlane.x, local->y + inPlane.y));
        }
        return;
    }
    auto box = entity.GeomExtents();
    if (box && polygon.Contains(box->Min()) && polygon.Contains(box->Max()))
        (void)entity.TransformBy(Matrix3d::Translation(displacement));
}

}  // namespace

std::optional<StretchSelection> SelectCrossingWindow()
{
    SelectionSetName name{};
    const Status status = SelectionGet(L"", nullptr, nullptr, nullptr, name);
    if (status == Status::Cancel) {
        MarkCommandCancelled();
        return std::nullopt;
    }
    if (status != Status::Normal)
        return std::nullopt;
    SelectionSet set(name);
    StretchSelection selection;
    std::int32_t length = 0;
    (void)SelectionLength(name, length);
    for (std::int32_t i = 0; i < length; ++i) {
        ObjectId id;
        if (SelectionMember(name, i, id) != Status::Normal)
            continue;
        selection.ids.push_back(id);
        selection.polygons.push_back(PolygonOf(name, i));
    }
    if (std::all_of(selection.polygons.begin(), selection.polygons.end(),
                    [](const CrossingPolygon& p) { return p.vertices.empty(); })) {
        Print(L"Only a crossing window picks what STRETCH moves.");
        return std::nullopt;
    }
    return selection;
}

void StretchEntities(const StretchSelection& selection, const Vector3d& displacement)
{
    for (std::size_t i = 0; i < selection.ids.size(); ++i)
        if (auto entity = OpenForWrite<Entity>(selection.ids[i]))
            StretchOne(*entity, selection.polygons[i], displacement);
}

}  // namespace host::commands
