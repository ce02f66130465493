// The snapshot of one route piece and the readers it is built from.
#include "tarvo/routeedit/edit/rebuild/piece_snapshot.h"

#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/layer_names.h"
#include "tarvo/annotation/route_sign_collect.h"
#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/scale_change_flags.h"
#include "tarvo/duct/state/duct_palette_state.h"
#include "tarvo/routeedit/edit/rebuild/drawn_width.h"
#include "tarvo/routeedit/edit/rebuild/hide_mark_reads.h"
#include "tarvo/routeedit/part_axis_filter.h"
#include "tarvo/common/routines/route_part_geometry.h"

#include "hostutil/xdata_core.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace tarvo::routeedit {

namespace {

// A distance in drawing units. It applies when no part is given and to parts of size below 16,
// whose quarter would be smaller.
constexpr double kSmallestAxisTolerance = 4.0;
// Also a distance, so it is divided by the axis length before it is compared with a foot: on an
// axis of 1000 it becomes 0.0001.
constexpr double kAxisEndSlack = 0.1;
constexpr double kSizelessGapWidth = 100.0;

// The diameter wins when it reads above zero, otherwise the width is taken. The result can still
// be zero, so callers need their own floor or fallback.
double PartSizeOfPiece(host::ObjectId part)
{
    CAttributeData attributes;
    const double diameter = host::WtoF(attributes.GetValueAttID(part, L"S120"));
    if (diameter > 0.0)
        return diameter;
    return host::WtoF(attributes.GetValueAttID(part, L"S121"));
}

// Where the foot of p lies along a-b: 0 at a, 1 at b; nullopt for a degenerate axis.
std::optional<double> FootAlongAxis(const host::Point3d& a, const host::Point3d& b,
                                    const host::Point3d& p)
{
    // Projects p on a-b in plan, as dot product over squared length. With a (0,0), b (200,0) and p
    // (50,30) this is 50 * 200 / 40000 = 0.25. The result is not clamped: a foot before a is
    // negative and one past b exceeds 1, which MatchPointAlongAxis relies on.
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length2 = dx * dx + dy * dy;
    // Also catches an axis whose ends differ in z only, since z takes no part here.
    if (length2 == 0.0)
        return std::nullopt;
    return ((p.x - a.x) * dx + (p.y - a.y) * dy) / length2;
}

// The reference points of a hide mark in block coordinates: a point's position, a line's
// middle, a circle's centre, an arc's two ends; none for anything else (a hatch gives its
// boundary's centre, read apart).
std::vector<host::Point3d> HideMarkReferences(const host::Entity& entity)
{
    if (const auto* point = host::Cast<host::PointEntity>(&entity))
        return {point->Position()};
    // Line middles and arc ends get z 0, while points and circles keep their own z.
    if (const auto* line = host::Cast<host::Line>(&entity))
        return {host::Point3d((line->Start().x + line->End().x) / 2,
                              (line->Start().y + line->End().y) / 2, 0.0)};
    if (const auto* circle = host::Cast<host::Circle>(&entity))
        return {circle->Center()};
    std::vector<host::Point3d> ends;
    if (const auto* arc = host::Cast<host::Arc>(&entity)) {
        // An end the arc cannot give is skipped, so an arc may yield fewer than two points.
        for (const auto& end : {arc->StartPoint(), arc->EndPoint()})
            if (end)
                ends.emplace_back(end->x, end->y, 0.0);
    }
    return ends;
}

// Lines on these layers do not count as covering the axis in ReadPartGapPoints. If they did, one
// running on across a gap would close it.
bool IsGapBlindLayer(std::wstring_view layer)
{
    return IsPieceNoteLayer(layer) || host::EqualCaseless(layer, KXPRIMARY_LAYER) ||
           host::EqualCaseless(layer, KXCENTERLINE_LAYER) ||
           host::EqualCaseless(layer, KXHIDE_LAYER) ||
           host::EqualCaseless(layer, KXSHELTER_LAYER);
}

// The stretches of [0, 1] along the axis that the intervals leave uncovered, inner ones only.
std::vector<std::pair<double, double>> UncoveredStretches(
    std::vector<std::pair<double, double>> covered)
{
    // Sweeps the intervals in order of their start. [0, 0.3], [0.2, 0.4] and [0.6, 1] leave one
    // stretch, 0.4 to 0.6. Open space before the first interval or after the last is not reported.
    std::vector<std::pair<double, double>> open;
    if (covered.empty())
        return open;
    std::sort(covered.begin(), covered.end());
    double reach = covered.front().second;
    for (std::size_t i = 1; i < covered.size(); ++i) {
        // The small margin keeps rounding at the joint of two touching lines from counting as a
        // gap.
        if (covered[i].first > reach + 1e-9)
            open.emplace_back(reach, covered[i].first);
        // Keeps the farthest end so far, because a short interval can lie inside a longer one:
        // after [0, 0.8] and [0.1, 0.2] the reach must stay 0.8, or a false gap would open at 0.2.
        reach = std::max(reach, covered[i].second);
    }
    return open;
}

}  // namespace

double AxisMatchTolerance(host::ObjectId part)
{
    // Size 100 gives 25; size 10 would give 2.5 and is raised to 4.
    return std::max(PartSizeOfPiece(part) / 4.0, kSmallestAxisTolerance);
}

}  // namespace tarvo::routeedit

int GetHideMarkPoints(host::ObjectId part, std::vector<host::Point3d>& points, bool noOffset,
                      std::vector<host::Point3d>* hatchCentres)
{
    points.clear();
    host::Point3d position;
    host::ObjectIdList members;
    {
        // The member ids are copied out in this scope, so the reference and its block record are
        // closed again before the members are opened.
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return 0;
        position = reference->Position();
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (!block)
            return 0;
        members = block->EntityIds();
    }
    // Adds the insertion point only; a rotation or scale of the block is not applied.
    const auto placed = [&](const host::Point3d& p) {
        return noOffset ? p : host::Point3d(p.x + position.x, p.y + position.y, p.z + position.z);
    };
    for (const host::ObjectId id : members) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity || !host::EqualCaseless(entity->Layer(), KXHIDEMARK_LAYER))
            continue;
        // Hatches are taken out before the reference points are read and do not enter the returned
        // count, so a part with hatch marks alone gives 0.
        if (host::Cast<host::Hatch>(entity.get()) != nullptr) {
            host::Point3d centre;
            std::vector<host::Point3d> boundary;
            if (hatchCentres != nullptr && GetHatchBoundaryCentre(entity.get(), centre, boundary) > 0)
                hatchCentres->push_back(placed(centre));
            continue;
        }
        for (const host::Point3d& mark : tarvo::routeedit::HideMarkReferences(*entity))
            points.push_back(placed(mark));
    }
    return static_cast<int>(points.size());
}

int MatchPointAlongAxis(const host::Point3d& a, const host::Point3d& b, const host::Point3d& c,
                        const std::vector<host::Point3d>& list, const int* mode,
                        host::Point3d* match, host::ObjectId part)
{
    using tarvo::routeedit::FootAlongAxis;
    const double tolerance = part.IsNull() ? tarvo::routeedit::kSmallestAxisTolerance
                                           : tarvo::routeedit::AxisMatchTolerance(part);
    // Turns a difference of feet, which is a fraction of the axis, back into a distance. On an
    // axis of 1000, feet at 0.500 and 0.503 are 3 apart and match under a tolerance of 4.
    const double length = host::Point3d(a.x, a.y, 0).DistanceTo(host::Point3d(b.x, b.y, 0));
    const auto foot = FootAlongAxis(a, b, c);
    // The first point within the tolerance wins, in list order, even if a later one is nearer.
    for (const host::Point3d& q : list) {
        const auto other = FootAlongAxis(a, b, q);
        if (foot && other && std::fabs(*foot - *other) * length < tolerance) {
            if (match != nullptr)
                *match = q;
            return 1;
        }
    }
    if (mode == nullptr || *mode != 1)
        return 0;
    const double slack = length > 0.0 ? tarvo::routeedit::kAxisEndSlack / length : 0.0;
    const bool nearEnd = foot && (std::fabs(*foot) <= slack || std::fabs(*foot - 1.0) <= slack);
    // A degenerate axis has no foot and counts as outside, so with mode 1 it still ends in a
    // match.
    const bool outside = !foot || *foot < 0.0 || *foot > 1.0;
    if (!nearEnd && !outside)
        return 0;
    // No listed point is near c here, so the last one is handed back, or a default point for an
    // empty list. A caller must not take match as lying close to c.
    if (match != nullptr)
        *match = list.empty() ? host::Point3d() : list.back();
    return 1;
}

int ReadPartGapPoints(host::ObjectId part, std::vector<host::Point3d>& points)
{
    points.clear();
    std::vector<host::Point3d> connections;
    GetRouteConnectPoints(part, connections);
    if (connections.size() < 2)
        return -1;
    const host::Point3d e = connections[0], f = connections[1];
    host::Matrix3d transform;
    host::ObjectIdList members;
    {
        auto reference = host::OpenForRead<host::BlockReference>(part);
        if (!reference)
            return -1;
        // The full block transform is needed because the lines are in block coordinates while the
        // connection points are in world coordinates.
        transform = reference->BlockTransform();
        auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
        if (!block)
            return -1;
        members = block->EntityIds();
    }
    bool cut = false;
    std::vector<std::pair<double, double>> covered;
    for (const host::ObjectId id : members) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        // Tested before the filter below, which skips this same layer: an entity on it shows that
        // the part was cut, though it covers nothing.
        cut = cut || host::EqualCaseless(entity->Layer(), KXPRIMARY_LAYER);
        const auto* line = host::Cast<host::Line>(entity.get());
        // Pieces kept in the gap in the hidden line type do not close it.
        if (line == nullptr || tarvo::routeedit::IsGapBlindLayer(entity->Layer()) ||
            hostutil::HasXData(*entity, tarvo::kHideAttributesApp))
            continue;
        // Only the place along the axis counts, not the distance from it, so both sides of a
        // double-line part cover the same stretch and a gap shows only where every counted line is
        // missing.
        const auto s = tarvo::routeedit::FootAlongAxis(e, f, transform * line->Start());
        const auto t = tarvo::routeedit::FootAlongAxis(e, f, transform * line->End());
        if (!s || !t)
            continue;
        // Ordered by position, since a line may be drawn against the axis direction, and clamped
        // so that overhanging ends stay within the axis.
        covered.emplace_back(std::clamp(std::min(*s, *t), 0.0, 1.0),
                             std::clamp(std::max(*s, *t), 0.0, 1.0));
    }
    // Open stretches in an uncut part are not hidden-line gaps; points stays empty and the result
    // is still 0.
    if (!cut)
        return 0;
    // Across the piece as it is drawn: a pipe's outline stands wider than its size.
    double width = GetPartDrawnWidth(part);
    if (width <= 0.0)
        width = tarvo::routeedit::PartSizeOfPiece(part);
    if (width <= 0.0)
        width = tarvo::routeedit::kSizelessGapWidth;
    // With a length of zero the vector below has no meaning, but then no line has a foot, nothing
    // is covered and the loop adds no points.
    const double length = host::Point3d(e.x, e.y, 0).DistanceTo(host::Point3d(f.x, f.y, 0));
    // Half the width, square to the axis: for e (0,0), f (200,0) and width 50 it is (0, 25).
    const host::Vector3d across((e.y - f.y) / length * width / 2, (f.x - e.x) / length * width / 2,
                                0.0);
    const auto at = [&](double t) {
        return host::Point3d(e.x + (f.x - e.x) * t, e.y + (f.y - e.y) * t, e.z);
    };
    for (const auto& [from, to] : tarvo::routeedit::UncoveredStretches(covered)) {
        const host::Point3d first = at(from), second = at(to);
        // The corners go round the gap. In that example a gap from 0.4 to 0.6 gives (80,25),
        // (120,25), (120,-25), (80,-25). The redraw takes the points in fours, so count and order
        // matter.
        points.insert(points.end(),
                      {first + across, second + across, second - across, first - across});
    }
    return 0;
}

int CollectRouteRun(host::ObjectId piece, tarvo::routeedit::RoutePieceSnapshot& snapshot,
                    const int* mode, bool withSigns)
{
    snapshot.copies.clear();
    snapshot.linePoints.clear();
    snapshot.gapPoints.clear();
    snapshot.signPoints.clear();
    snapshot.signKinds.clear();
    // Filled again by the GetHideMarkPoints call in the condition further down. That call stands
    // before the option test so that the marks are read even when the option is on.
    snapshot.markPoints.clear();
    {
        auto reference = host::OpenForRead<host::BlockReference>(piece);
        if (!reference)
            return -1;
        snapshot.origin = reference->Position();
    }
    if (tarvo::scaleChangeRunning != 0)
        (void)CaptureHideMarksAndOutline(piece, snapshot.copies, snapshot.linePoints);
    else
        (void)CaptureNotesAndOutline(piece, snapshot.copies, snapshot.linePoints, mode);
    (void)ReadPartGapPoints(piece, snapshot.gapPoints);
    if (withSigns)
        (void)CollectRouteSigns(piece, snapshot.signPoints, nullptr, &snapshot.signKinds);
    // The hidden-line cut of this suite draws no hide marks; its gaps are read from the lines
    // themselves and are never stale, so only a piece with marks has gaps to sort out.
    if (GetHideMarkPoints(piece, snapshot.markPoints, true, nullptr) > 0 &&
        !tarvo::duct::DuctOptions().nonBreakSymbolNoManualHide)
        FilterPointsOnPartAxis(piece, snapshot.origin, snapshot.gapPoints);
    // Failures of the single readers are ignored: a piece without two connection points still
    // gives 0, with no gap points.
    return 0;
}

int GetRouteOutlinePoints(host::ObjectId part, std::vector<host::Point3d>& points)
{
    // The gaps must be read first, because ReadPartGapPoints empties points itself and would wipe
    // an outline added earlier. Its -1 is ignored, so such a part still gets its outline.
    points.clear();
    (void)ReadPartGapPoints(part, points);
    if (auto entity = host::OpenForRead<host::Entity>(part)) {
        std::vector<host::Point3d> outline;
        GetRouteOutline(*entity, outline);
        points.insert(points.end(), outline.begin(), outline.end());
    }
    return static_cast<int>(points.size());
}
