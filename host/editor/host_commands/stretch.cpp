#include "host/editor/host_commands/stretch.h"

#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/entity.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/selection.h"
#include "host/geom/matrix.h"

#include <algorithm>

namespace host::commands {

bool CrossingWindow::Contains(const Point3d& p) const
{
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
}

namespace {

bool InsideAny(const std::vector<CrossingWindow>& windows, const Point3d& p)
{
    return std::any_of(windows.begin(), windows.end(),
                       [&](const CrossingWindow& w) { return w.Contains(p); });
}

// The crossing window an item of the set was chosen with, from its pick data.
std::optional<CrossingWindow> WindowOf(SelectionSetName set, std::int32_t index)
{
    auto data = SelectionPickData(set, index);
    if (!data || data->size() < 2)
        return std::nullopt;
    const auto method = IntOf((*data)[1].value);
    if (!method || *method != pick_method::kCrossing)
        return std::nullopt;
    std::vector<Point3d> corners;
    for (const CodedValue& v : *data)
        if (v.code == rt::kPoint3d)
            if (auto p = PointOf(v.value))
                corners.push_back(*p);
    if (corners.size() < 2)
        return std::nullopt;
    const Point3d& a = corners[0];
    const Point3d& b = corners[1];
    return CrossingWindow{{std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)},
                          {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}};
}

bool SameWindow(const CrossingWindow& a, const CrossingWindow& b)
{
    return a.min.IsEqualTo(b.min) && a.max.IsEqualTo(b.max);
}

// Lines and polylines move the points inside; anything else moves when wholly inside.
void StretchOne(Entity& entity, const std::vector<CrossingWindow>& windows,
                const Vector3d& displacement)
{
    if (auto* line = Cast<Line>(&entity)) {
        const bool start = InsideAny(windows, line->Start());
        const bool end = InsideAny(windows, line->End());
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
            if (world && local && InsideAny(windows, *world))
                (void)polyline->SetPointAt(i, Point2d(local->x + inPlane.x, local->y + inPlane.y));
        }
        return;
    }
    auto box = entity.GeomExtents();
    if (box && InsideAny(windows, box->Min()) && InsideAny(windows, box->Max()))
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
        if (auto window = WindowOf(name, i))
            if (std::none_of(selection.windows.begin(), selection.windows.end(),
                             [&](const CrossingWindow& w) { return SameWindow(w, *window); }))
                selection.windows.push_back(*window);
    }
    if (selection.windows.empty()) {
        Print(L"Only a crossing window picks what STRETCH moves.");
        return std::nullopt;
    }
    return selection;
}

void StretchEntities(const StretchSelection& selection, const Vector3d& displacement)
{
    for (const ObjectId id : selection.ids)
        if (auto entity = OpenForWrite<Entity>(id))
            StretchOne(*entity, selection.windows, displacement);
}

}  // namespace host::commands
