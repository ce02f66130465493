// TRIM and EXTEND for lines and light-weight polylines: boundary edges first, then the objects
// to change, each picked at a point or crossed by a fence (at the fence's first crossing). TRIM removes the piece around the pick between the nearest
// crossings; EXTEND carries the end nearer the pick onward to the closest boundary.
#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/curve.h"
#include "host/db/database.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"
#include "host/editor/command_loop.h"
#include "host/editor/detail/prompts_input.h"
#include "host/editor/detail/prompts_support.h"
#include "host/editor/host_commands/command_families.h"
#include "host/editor/host_commands/command_support.h"
#include "host/editor/prompts.h"
#include "host/editor/selection.h"
#include "host/editor/sysvars.h"

#include <algorithm>
#include <cmath>

namespace host::commands {

namespace {

constexpr int kErrnoNullInput = 52;
constexpr double kParamTolerance = 1e-9;

// "Pick edges <all>: "; Enter alone takes every entity of the current space.
std::optional<ObjectIdList> SelectBoundaries(Database& db, const wchar_t* heading)
{
    Print(heading);
    SelectionPrompts prompts;
    prompts.select = L"Pick edges <all>: ";
    SelectionSetName name{};
    const Status status = SelectionGet(L"", nullptr, nullptr, nullptr, name, &prompts);
    if (status == Status::Cancel) {
        MarkCommandCancelled();
        return std::nullopt;
    }
    if (status == Status::Normal) {
        SelectionSet set(name);
        if (!set.Ids().empty())
            return set.Ids();
    }
    auto space = OpenForRead<BlockRecord>(db.CurrentSpaceId());
    if (!space)
        return std::nullopt;
    return space->EntityIds();
}

// Where the fence (points relative to the view target, as pick data gives them) first crosses
// the entity, going along the fence; nullopt when it does not.
std::optional<Point3d> FenceHit(ObjectId entityId, const std::vector<Point3d>& fence)
{
    auto entity = OpenForRead<Entity>(entityId);
    if (!entity)
        return std::nullopt;
    const Vector3d target = detail::InputVarPoint(L"TARGET", Point3d::kOrigin) - Point3d::kOrigin;
    for (std::size_t i = 0; i + 1 < fence.size(); ++i) {
        const Point3d from = fence[i] + target;
        const Line segment(from, fence[i + 1] + target);
        std::vector<Point3d> points;
        if (IntersectWith(segment, *entity, Intersect::OnBothOperands, points) != Status::Ok ||
            points.empty())
            continue;
        return *std::min_element(points.begin(), points.end(), [&](const Point3d& a,
                                                                    const Point3d& b) {
            return a.DistanceTo(from) < b.DistanceTo(from);
        });
    }
    return std::nullopt;
}

// Where the selection item's object is edited: a pick at its own point, anything else where its
// points (a fence's, or the outline a selection filter gave) first cross the object; nullopt
// when they miss it.
std::optional<Point3d> EditPoint(ObjectId entityId, const CodedList& data)
{
    std::optional<int> method;
    std::vector<Point3d> points;
    for (const CodedValue& v : data) {
        if (v.code == rt::kShort && !method)
            method = IntOf(v.value).value_or(0);
        else if (v.code == rt::kPoint3d)
            if (auto p = PointOf(v.value))
                points.push_back(*p);
    }
    if (method == pick_method::kPick) {
        if (points.empty())
            return std::nullopt;
        return points.front() +
               (detail::InputVarPoint(L"TARGET", Point3d::kOrigin) - Point3d::kOrigin);
    }
    return FenceHit(entityId, points);
}

// Edits every object of a selection that ended with status at its edit point. The selection
// filters may have put other objects in place of the ones picked (a route piece's members for
// the piece). False when the selection was cancelled (marked).
template <class Edit>
bool EditSelected(Status status, SelectionSetName name, Edit&& edit)
{
    if (status == Status::Cancel) {
        MarkCommandCancelled();
        return false;
    }
    if (status != Status::Normal)
        return true;
    SelectionSet set(name);
    const ObjectIdList ids = set.Ids();
    for (std::size_t i = 0; i < ids.size(); ++i) {
        auto data = SelectionPickData(name, static_cast<std::int32_t>(i));
        if (!data)
            continue;
        if (auto at = EditPoint(ids[i], *data))
            edit(Pick{ids[i], *at});
    }
    return true;
}

// Picks objects, or fences across them, until Enter; each goes through the selection filters and
// edit answers what happened to what they give. Esc cancels.
template <class Edit>
void PickAndEdit(const wchar_t* prompt, Edit&& edit)
{
    PromptOptions options;
    options.prompt = prompt;
    for (;;) {
        const auto next = detail::PeekPromptInput();
        if (next && next->kind == detail::PromptInput::Kind::Area &&
            next->area == AreaKind::Fence) {
            SelectionSetName name{};
            if (!EditSelected(SelectionGet(L":S", nullptr, nullptr, nullptr, name), name, edit))
                return;
            continue;
        }
        auto pick = PickEntity(options);
        if (pick.status == Status::Cancel) {
            MarkCommandCancelled();
            return;
        }
        if (pick.status == Status::Error) {
            if (GetVarInt(L"ERRNO") == kErrnoNullInput)
                return;
            continue;  // a miss: pick again
        }
        if (pick.status == Status::Normal) {
            // The pick goes through the selection filters as a fence does.
            SelectionSetName name{};
            const Status status =
                SelectionGetPicked(pick.value.entity, pick.value.point, nullptr, name);
            if (!EditSelected(status, name, edit))
                return;
        }
    }
}

// Where the boundaries cross the curve, as the curve's parameters, sorted.
std::vector<double> CrossingParams(const Curve& curve, ObjectId self, const ObjectIdList& edges)
{
    std::vector<double> params;
    for (const ObjectId edgeId : edges) {
        if (edgeId == self)
            continue;
        auto edge = OpenForRead<Entity>(edgeId);
        if (!edge)
            continue;
        std::vector<Point3d> points;
        if (IntersectWith(curve, *edge, Intersect::OnBothOperands, points) != Status::Ok)
            continue;
        for (const Point3d& p : points)
            if (auto param = curve.ParamAtPoint(p))
                params.push_back(*param);
    }
    std::sort(params.begin(), params.end());
    return params;
}

// The pieces of the curve to keep when the piece around pickParam goes; nullopt when no
// crossing bounds that piece.
struct TrimPlan {
    std::optional<double> before;  // crossing below the pick
    std::optional<double> after;   // crossing above the pick
};

std::optional<TrimPlan> PlanTrim(const Curve& curve, const std::vector<double>& params,
                                 double pickParam)
{
    const auto start = curve.StartParam();
    const auto end = curve.EndParam();
    if (!start || !end)
        return std::nullopt;
    TrimPlan plan;
    for (const double p : params) {
        if (p <= *start + kParamTolerance || p >= *end - kParamTolerance)
            continue;  // crossings at the ends cut nothing off
        if (p < pickParam)
            plan.before = p;
        else if (p > pickParam && !plan.after)
            plan.after = p;
    }
    if (!plan.before && !plan.after)
        return std::nullopt;
    return plan;
}

void TrimLine(Line& line, const TrimPlan& plan)
{
    const Point3d end = line.End();
    const auto at = [&](double param) { return *line.PointAtParam(param); };
    if (plan.before && plan.after) {
        const Point3d cutStart = at(*plan.before);
        const Point3d cutEnd = at(*plan.after);
        auto rest = std::unique_ptr<Line>(static_cast<Line*>(line.Clone().release()));
        (void)rest->SetStart(cutEnd);
        (void)rest->SetEnd(end);
        (void)line.SetEnd(cutStart);
        (void)AppendTo(line.BlockId(), std::move(rest));
    } else if (plan.before) {
        (void)line.SetEnd(at(*plan.before));
    } else {
        (void)line.SetStart(at(*plan.after));
    }
}

// Polylines are split into pieces and the kept ones replace the original.
void TrimCurve(Curve& curve, const TrimPlan& plan)
{
    std::vector<double> cuts;
    if (plan.before)
        cuts.push_back(*plan.before);
    if (plan.after)
        cuts.push_back(*plan.after);
    std::vector<std::unique_ptr<Entity>> pieces;
    if (curve.SplitAtParams(cuts, pieces) != Status::Ok || pieces.size() != cuts.size() + 1)
        return;
    const std::size_t removed = plan.before ? 1 : 0;
    for (std::size_t i = 0; i < pieces.size(); ++i)
        if (i != removed)
            (void)AppendTo(curve.BlockId(), std::move(pieces[i]));
    (void)curve.Erase();
}

void Trim(const Pick& pick, const ObjectIdList& edges)
{
    auto curve = OpenForWrite<Curve>(pick.entity);
    if (!curve || (!Cast<Line>(curve.get()) && !Cast<Polyline>(curve.get())) || curve->IsClosed()) {
        Print(L"TRIM does not work on this kind of object.");
        return;
    }
    const auto near = curve->ClosestPointTo(pick.point);
    const auto pickParam = near ? curve->ParamAtPoint(*near) : Result<double>(Status::Error);
    if (!pickParam) {
        Print(L"TRIM does not work on this kind of object.");
        return;
    }
    const auto plan = PlanTrim(*curve, CrossingParams(*curve, pick.entity, edges), *pickParam);
    if (!plan) {
        Print(L"No cutting edge crosses this object.");
        return;
    }
    if (auto* line = Cast<Line>(curve.get()))
        TrimLine(*line, *plan);
    else
        TrimCurve(*curve, *plan);
}

// The point where the segment from 'from' through 'end', carried on past end, first meets a
// boundary; nullopt when none lies ahead.
std::optional<Point3d> ExtendEnd(const Point3d& from, const Point3d& end, ObjectId self,
                                 const ObjectIdList& edges)
{
    const Vector3d along = end - from;
    const double lengthSquared = along.DotProduct(along);
    if (lengthSquared <= 0.0)
        return std::nullopt;
    const Line ray(from, end);
    std::optional<double> best;
    for (const ObjectId edgeId : edges) {
        if (edgeId == self)
            continue;
        auto edge = OpenForRead<Entity>(edgeId);
        if (!edge)
            continue;
        std::vector<Point3d> points;
        if (IntersectWith(ray, *edge, Intersect::ExtendThis, points) != Status::Ok)
            continue;
        for (const Point3d& p : points) {
            const double t = (p - from).DotProduct(along) / lengthSquared;
            if (t > 1.0 + kParamTolerance && (!best || t < *best))
                best = t;
        }
    }
    if (!best)
        return std::nullopt;
    return from + along * *best;
}

bool ExtendLine(Line& line, const Point3d& pick, ObjectId self, const ObjectIdList& edges)
{
    const bool atEnd = pick.DistanceTo(line.End()) <= pick.DistanceTo(line.Start());
    const auto to = atEnd ? ExtendEnd(line.Start(), line.End(), self, edges)
                          : ExtendEnd(line.End(), line.Start(), self, edges);
    if (!to)
        return false;
    return (atEnd ? line.SetEnd(*to) : line.SetStart(*to)) == Status::Ok;
}

// The end segment must be straight; the polyline lies in a plane parallel to XY, facing up.
bool ExtendPolyline(Polyline& polyline, const Point3d& pick, ObjectId self,
                    const ObjectIdList& edges)
{
    const int n = polyline.NumVerts();
    if (n < 2 || !polyline.Normal().IsParallelTo(Vector3d(0, 0, 1)) || polyline.Normal().z < 0.0)
        return false;
    const auto first = polyline.PointAt(0);
    const auto last = polyline.PointAt(n - 1);
    if (!first || !last)
        return false;
    const bool atEnd = pick.DistanceTo(*last) <= pick.DistanceTo(*first);
    const int endIndex = atEnd ? n - 1 : 0;
    const int fromIndex = atEnd ? n - 2 : 1;
    const int segment = atEnd ? n - 2 : 0;
    if (auto bulge = polyline.BulgeAt(segment); !bulge || *bulge != 0.0)
        return false;
    const auto to =
        ExtendEnd(*polyline.PointAt(fromIndex), *polyline.PointAt(endIndex), self, edges);
    if (!to)
        return false;
    return polyline.SetPointAt(endIndex, Point2d(to->x, to->y)) == Status::Ok;
}

void Extend(const Pick& pick, const ObjectIdList& edges)
{
    auto curve = OpenForWrite<Curve>(pick.entity);
    bool extended = false;
    if (curve) {
        if (auto* line = Cast<Line>(curve.get()))
            extended = ExtendLine(*line, pick.point, pick.entity, edges);
        else if (auto* polyline = Cast<Polyline>(curve.get()); polyline && !polyline->Closed())
            extended = ExtendPolyline(*polyline, pick.point, pick.entity, edges);
        else {
            Print(L"EXTEND does not work on this kind of object.");
            return;
        }
    }
    if (!extended)
        Print(L"No edge lies ahead of this end.");
}

void RunTrim()
{
    Database* db = WritableDrawing();
    if (db == nullptr)
        return;
    auto edges = SelectBoundaries(*db, L"Cutting edges:");
    if (!edges)
        return;
    PickAndEdit(L"Pick the part to cut off: ", [&](const Pick& pick) { Trim(pick, *edges); });
}

void RunExtend()
{
    Database* db = WritableDrawing();
    if (db == nullptr)
        return;
    auto edges = SelectBoundaries(*db, L"Edges to extend to:");
    if (!edges)
        return;
    PickAndEdit(L"Pick the end to lengthen: ", [&](const Pick& pick) { Extend(pick, *edges); });
}

}  // namespace

void AddTrimExtendCommands(CommandStack& stack)
{
    AddHostCommand(stack, L"TRIM", CommandFlags::Modal, RunTrim);
    AddHostCommand(stack, L"EXTEND", CommandFlags::Modal, RunExtend);
}

}  // namespace host::commands
