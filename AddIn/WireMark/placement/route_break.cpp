/*
 * Cuts route lines where the outline of a mark or symbol covers them, and makes them whole again.
 * OutlineOf reduces the outline to segments and rounds, Crossings finds where a line meets it, and
 * PiecesOutside clones the stretches between crossings whose middles Inside finds uncovered.
 * BreakRouteUnderMark stores those stretches in the block and moves the whole line to
 * KXPRIMARY_LAYER with its layer name in a record; RestoreBrokenRoute needs both that layer and
 * that record to reverse the step. ClipLinesBySymbol shares the geometry but works on entities in
 * memory and changes no block.
 */
#include "AddIn/WireMark/placement/route_break.h"

#include "hostutil/entities_core.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/view.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace wiremark {

namespace {

constexpr wchar_t kPrimaryApp[] = L"KX_HIGE_PRIMARY";
constexpr double kEps = 1e-9;

struct Segment {
    host::Point3d a, b;
};
struct Round {
    host::Point3d centre;
    double radius;
    std::optional<std::pair<double, double>> arc;  // start and sweep, radians; none: a circle
};
struct Outline {
    std::vector<Segment> segments;
    std::vector<Round> rounds;
    bool Empty() const { return segments.empty() && rounds.empty(); }
};

// An outline made of other kinds of entities ends up empty, and both cutting functions then return
// false.
Outline OutlineOf(const std::vector<std::unique_ptr<host::Entity>>& entities)
{
    Outline outline;
    for (const auto& entity : entities) {
        if (const auto* line = host::Cast<host::Line>(entity.get()))
            outline.segments.push_back({line->Start(), line->End()});
        else if (const auto* circle = host::Cast<host::Circle>(entity.get()))
            outline.rounds.push_back({circle->Center(), circle->Radius(), std::nullopt});
        else if (const auto* arc = host::Cast<host::Arc>(entity.get()))
            outline.rounds.push_back(
                {arc->Center(), arc->Radius(), std::pair{arc->StartAngleRad(), arc->SweepRad()}});
    }
    return outline;
}

bool OnArc(const Round& round, const host::Point3d& p)
{
    if (!round.arc)
        return true;
    // The angle is counted from the arc's start. With a start of 270 and a sweep of 180 degrees, a
    // point at 0 gives -270, wrapped to 90, and is on the arc; one at 180 gives 270 and is not.
    double angle = std::atan2(p.y - round.centre.y, p.x - round.centre.x) - round.arc->first;
    while (angle < 0)
        angle += 2 * std::numbers::pi;
    return angle <= round.arc->second + kEps;
}

// Parameters (0 to 1) along a-b where it crosses the outline.
std::vector<double> Crossings(const host::Point3d& a, const host::Point3d& b,
                              const Outline& outline)
{
    std::vector<double> ts;
    const double dx = b.x - a.x, dy = b.y - a.y;
    for (const Segment& s : outline.segments) {
        const double ex = s.b.x - s.a.x, ey = s.b.y - s.a.y;
        const double cross = dx * ey - dy * ex;
        // Parallel segments, and those without length, would divide by about zero.
        if (std::abs(cross) < kEps)
            continue;
        // t runs along a-b and u along the outline segment. From (0, 0) to (10, 0) against (4, -1)
        // to (4, 1), cross is 20, t 0.4 and u 0.5.
        const double t = ((s.a.x - a.x) * ey - (s.a.y - a.y) * ex) / cross;
        const double u = ((s.a.x - a.x) * dy - (s.a.y - a.y) * dx) / cross;
        // The ends of a-b do not count, so a line that just touches the outline with an end is not
        // cut. The ends of the outline segment do, so a crossing through a corner can enter twice;
        // PiecesOutside drops the empty stretch between.
        if (t > kEps && t < 1 - kEps && u >= -kEps && u <= 1 + kEps)
            ts.push_back(t);
    }
    for (const Round& r : outline.rounds) {
        const double fx = a.x - r.centre.x, fy = a.y - r.centre.y;
        const double qa = dx * dx + dy * dy, qb = 2 * (fx * dx + fy * dy),
                     qc = fx * fx + fy * fy - r.radius * r.radius;
        // For a-b from (0, 0) to (10, 0), a circle of radius 2 about (5, 0) gives qa 100, qb -100,
        // qc 21 and disc 1600, so t is 0.3 and 0.7. A line that just touches the circle has disc 0
        // and is passed over.
        const double disc = qb * qb - 4 * qa * qc;
        if (qa < kEps || disc <= 0)
            continue;
        for (const double sign : {-1.0, 1.0}) {
            const double t = (-qb + sign * std::sqrt(disc)) / (2 * qa);
            const host::Point3d p(a.x + t * dx, a.y + t * dy, 0);
            if (t > kEps && t < 1 - kEps && OnArc(r, p))
                ts.push_back(t);
        }
    }
    std::sort(ts.begin(), ts.end());
    return ts;
}

// Inside the closed segments (a ray to +x crosses them an odd number of times) or a circle.
bool Inside(const host::Point3d& p, const Outline& outline)
{
    bool inside = false;
    // Comparing both ends with > leaves out level edges, which would divide by zero, and counts a
    // corner at the ray's height once where the outline passes through it.
    for (const Segment& s : outline.segments)
        if ((s.a.y > p.y) != (s.b.y > p.y) &&
            p.x < s.a.x + (p.y - s.a.y) * (s.b.x - s.a.x) / (s.b.y - s.a.y))
            inside = !inside;
    for (const Round& r : outline.rounds)
        if (!r.arc && p.DistanceTo(r.centre) < r.radius)
            return true;
    return inside;
}

// The pieces of the line outside the outline; empty when the outline does not cut it.
std::vector<std::unique_ptr<host::Entity>> PiecesOutside(const host::Line& line,
                                                         const Outline& outline)
{
    std::vector<std::unique_ptr<host::Entity>> pieces;
    std::vector<double> ts = Crossings(line.Start(), line.End(), outline);
    // A line lying wholly inside has no crossing either and so counts as uncut.
    if (ts.empty())
        return pieces;
    // With the ends added, crossings at 0.3 and 0.7 give the stretches 0 to 0.3, 0.3 to 0.7 and
    // 0.7 to 1. The middle of the second, 0.5, lies inside, so two pieces remain.
    ts.insert(ts.begin(), 0.0);
    ts.push_back(1.0);
    const auto at = [&](double t) {
        return host::Point3d(line.Start().x + t * (line.End().x - line.Start().x),
                             line.Start().y + t * (line.End().y - line.Start().y),
                             line.Start().z + t * (line.End().z - line.Start().z));
    };
    for (std::size_t i = 0; i + 1 < ts.size(); ++i) {
        if (ts[i + 1] - ts[i] < kEps || Inside(at((ts[i] + ts[i + 1]) / 2), outline))
            continue;
        std::unique_ptr<host::Line> piece(static_cast<host::Line*>(line.Clone().release()));
        (void)piece->SetStart(at(ts[i]));
        (void)piece->SetEnd(at(ts[i + 1]));
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

// Names the layers that hold no route lines; any other layer counts as one. KXPRIMARY_LAYER is
// among them so that a whole line already kept is not cut and stored again.
bool IsRouteLineLayer(const std::wstring& layer)
{
    for (const std::wstring* special :
         {&KXANNO_LAYER, &KXHIDE_LAYER, &KXPRIMARY_LAYER, &KXCONECT_LAYER, &KXLENGTH_LAYER})
        if (host::EqualCaseless(layer, *special))
            return false;
    return true;
}

}  // namespace

bool ClipLinesBySymbol(const std::vector<std::unique_ptr<host::Entity>>& outlineEntities,
                       const std::vector<std::unique_ptr<host::Entity>>& lines,
                       std::vector<std::unique_ptr<host::Entity>>& pieces)
{
    const Outline outline = OutlineOf(outlineEntities);
    if (outline.Empty())
        return false;
    bool cut = false;
    for (const auto& entity : lines) {
        const auto* line = host::Cast<host::Line>(entity.get());
        if (line == nullptr)
            continue;
        std::vector<std::unique_ptr<host::Entity>> outside = PiecesOutside(*line, outline);
        // Uncut lines are cloned through, so that pieces can stand in for the full set of lines.
        // They are added even when the result is false; entities other than lines are left out.
        if (outside.empty()) {
            pieces.push_back(
                std::unique_ptr<host::Entity>(static_cast<host::Entity*>(line->Clone().release())));
            continue;
        }
        cut = true;
        for (auto& piece : outside)
            pieces.push_back(std::move(piece));
    }
    return cut;
}

bool BreakRouteUnderMark(const std::vector<std::unique_ptr<host::Entity>>& worldOutline,
                         host::ObjectId piece)
{
    host::ObjectId block;
    host::Point3d position;
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return false;
        block = reference->BlockRecordId();
        position = reference->Position();
    }
    // The outline in the piece's block coordinates (route blocks are neither turned nor scaled).
    std::vector<std::unique_ptr<host::Entity>> moved;
    const host::Matrix3d back =
        host::Matrix3d::Translation(host::Vector3d(-position.x, -position.y, -position.z));
    for (const auto& entity : worldOutline) {
        // Clones are moved, since the caller's own entities stay in world coordinates.
        std::unique_ptr<host::Entity> copy(static_cast<host::Entity*>(entity->Clone().release()));
        (void)copy->TransformBy(back);
        moved.push_back(std::move(copy));
    }
    const Outline outline = OutlineOf(moved);
    if (outline.Empty())
        return false;
    auto definition = host::OpenForWrite<host::BlockRecord>(block);
    if (!definition)
        return false;
    bool cut = false;
    for (const host::ObjectId id : definition->EntityIds()) {
        auto line = host::OpenForWrite<host::Line>(id);
        if (!line || line->IsErased() || !line->IsVisible() || !IsRouteLineLayer(line->Layer()))
            continue;
        // The pieces are cloned before the line changes layer, so they inherit its route layer;
        // made afterwards they would land on KXPRIMARY_LAYER.
        std::vector<std::unique_ptr<host::Entity>> pieces = PiecesOutside(*line, outline);
        if (pieces.empty())
            continue;
        const std::wstring layer = line->Layer();
        hostutil::SetEntityLayer(*line, KXPRIMARY_LAYER);
        (void)hostutil::WriteXDataStrings(*line, kPrimaryApp, {layer});
        line.Close();
        for (auto& part : pieces)
            (void)definition->AppendEntity(std::move(part));
        cut = true;
    }
    definition.Close();
    if (cut)
        (void)hostutil::RefreshGraphics(piece);
    return cut;
}

bool RestoreBrokenRoute(host::ObjectId piece)
{
    host::ObjectId block;
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return false;
        block = reference->BlockRecordId();
    }
    auto definition = host::OpenForWrite<host::BlockRecord>(block);
    if (!definition)
        return false;
    const host::ObjectIdList members = definition->EntityIds();
    definition.Close();
    std::vector<std::wstring> layers;
    host::ObjectIdList restored;
    for (const host::ObjectId id : members) {
        auto entity = host::OpenForWrite<host::Entity>(id);
        if (!entity || entity->IsErased() || !host::EqualCaseless(entity->Layer(), KXPRIMARY_LAYER))
            continue;
        // A line on the recovery layer without a former layer name has nowhere to return to and
        // stays there.
        const std::optional<host::StringList> former = hostutil::XDataStrings(*entity, kPrimaryApp);
        if (!former || former->empty() || former->front().empty())
            continue;
        hostutil::SetEntityLayer(*entity, former->front());
        (void)hostutil::WriteXDataStrings(*entity, kPrimaryApp, {});
        layers.push_back(former->front());
        restored.push_back(id);
    }
    // Without a line given back there is no whole line to replace the pieces, so nothing may be
    // erased.
    if (restored.empty())
        return false;
    for (const host::ObjectId id : members) {
        // The returned lines now share the layers of their cut pieces, so they are told apart by
        // id.
        if (std::find(restored.begin(), restored.end(), id) != restored.end())
            continue;
        auto entity = host::OpenForWrite<host::Line>(id);
        if (entity && !entity->IsErased() &&
            std::any_of(layers.begin(), layers.end(), [&](const std::wstring& layer) {
                return host::EqualCaseless(layer, entity->Layer());
            }))
            (void)entity->Erase();
    }
    (void)hostutil::RefreshGraphics(piece);
    host::UpdateDisplay();
    return true;
}

}  // namespace wiremark
