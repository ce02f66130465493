// The run state of a replaced route part and its carry onto the part that replaced it.
#include "tarvo/routeedit/edit/rebuild/run_outline.h"

#include "tarvo/common/drawing_scale.h"
#include "tarvo/common/hide/hide_cutting.h"
#include "tarvo/common/hide/hide_model.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/routeedit/edit/rebuild/outline_lines.h"
#include "tarvo/routeedit/edit/rebuild/part_redraw.h"
#include "tarvo/common/rebuild/rebuild_switches.h"
#include "tarvo/common/rebuild/saved_notes.h"

#include "hostutil/commands.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/route_upkeep.h"

#include "host/base/format.h"
#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/coded_value.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/editor/selection.h"
#include "host/geom/matrix.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>

namespace tarvo::routeedit {

}  // namespace tarvo::routeedit

namespace {

// Remembers what a route part carries before its block is replaced, and puts it back on the
// successor. BuildRouteRunOutline runs first, on the old part: it fills the snapshot, then tests
// the routes around each gap and records every accepted one in both the crossings list and the
// shared CarriedGapWidths list. CarryNotesToReplacedPart runs second, on the new part: it rebuilds
// the part with the notes and then lets each recorded route hide it, looking the width up by
// route. Each build clears the shared widths, so the carry must follow its own build before
// another one starts.
struct OutlineSegment {
    host::Point3d a, b;
};

std::vector<host::Point3d> OutlineConnections(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    host::ObjectId id = part;
    // Both uses ask for exactly two points, so a failed look-up becomes an empty list that they
    // turn down.
    if (KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        points.clear();
    return points;
}

// Compares in plan only; the small tolerance absorbs the rounding left by adding an insertion
// point to local coordinates.
bool OutlineSamePoint(const host::Point3d& p, const host::Point3d& q)
{
    return std::abs(p.x - q.x) < 1e-9 && std::abs(p.y - q.y) < 1e-9;
}

// Whether the closed outline q0..q3 meets the infinite line through a and b.
bool OutlineMeetsLine(const std::vector<host::Point3d>& quad, const host::Point3d& a,
                      const host::Point3d& b)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    // Two equal points give no direction: every side value would be 0 and any outline would seem
    // to be met.
    if (dx == 0.0 && dy == 0.0)
        return false;
    auto side = [&](const host::Point3d& p) { return dx * (p.y - a.y) - dy * (p.x - a.x); };
    bool positive = false, negative = false;
    for (const host::Point3d& corner : quad) {
        const double s = side(corner);
        // A corner on the line sets both flags, so touching counts as meeting. For the line (0, 0)
        // to (10, 0), corners at y = 1 and y = -1 give 10 and -10, and the outline is met.
        if (s >= 0.0)
            positive = true;
        if (s <= 0.0)
            negative = true;
    }
    return positive && negative;
}

// The program parts whose drawing meets the box of the gap (the drawing's crossing box).
host::ObjectIdList OutlineSelectInBox(const std::vector<host::Point3d>& quad)
{
    double minX = 99999.99999, minY = 99999.99999, maxX = -99999.99999, maxY = -99999.99999;
    for (const host::Point3d& p : quad) {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    // Passes only entities with extended data of KX_LINK or KX_ATTR; the comma separates
    // alternatives.
    const host::CodedList filter{{-3, {}},
                                 {1001, host::Format(L"%s,%s", L"KX_LINK", L"KX_ATTR")}};
    // The upper right corner goes first: Box selection reads a box drawn from right to left as
    // crossing, so parts only partly inside are found too.
    const double p1[3] = {maxX, maxY, 0.0};
    const double p2[3] = {minX, minY, 0.0};
    host::SelectionSetName name{};
    // Any other result yields an empty list, and the gap then simply has no crossing routes.
    if (ApiComn_acedSSGet(L"_B", p1, p2, &filter, &name, 0) != 5100)
        return {};
    return host::SelectionSet(name).Ids();
}

// The edge lines of a crossing route in drawing coordinates: its drawn lines in mode 1, else the
// lines of its hidden outline along its axis (its drawn lines without any).
std::vector<OutlineSegment> OutlineEdgeLines(host::ObjectId route, int mode)
{
    host::Point3d position;
    host::ObjectIdList ids;
    if (mode == 1)
        CollectOutlineLineIds(route, position, ids);
    else
        CollectParallelHideLineIds(route, position, ids);
    // The lines as the drawing shows them (a turned block included).
    host::Matrix3d transform;
    if (auto reference = host::OpenForRead<host::BlockReference>(route))
        transform = reference->BlockTransform();
    std::vector<OutlineSegment> segments;
    for (const host::ObjectId id : ids)
        if (auto line = host::OpenForRead<host::Line>(id))
            segments.push_back({transform * line->Start(), transform * line->End()});
    return segments;
}

// Distance from p to the foot of its perpendicular on the infinite line of the segment.
double OutlineDistanceToLine(const host::Point3d& p, const OutlineSegment& s)
{
    const double dx = s.b.x - s.a.x, dy = s.b.y - s.a.y;
    const double length2 = dx * dx + dy * dy;
    // A segment of no length is treated as a point, which avoids dividing by zero.
    if (length2 == 0.0)
        return std::hypot(p.x - s.a.x, p.y - s.a.y);
    // t is not limited to 0..1, so the foot may lie beyond the segment: for (0, 0) to (10, 0) and
    // p (20, 3), t is 2, the foot (20, 0) and the distance 3.
    const double t = ((p.x - s.a.x) * dx + (p.y - s.a.y) * dy) / length2;
    return std::hypot(p.x - (s.a.x + t * dx), p.y - (s.a.y + t * dy));
}

// Mode 1: gaps of half-width 1 between consecutive pairs of the inner single-line points.
void OutlineAddSymbolGaps(host::ObjectId part, const tarvo::routeedit::RoutePieceSnapshot& snapshot,
                          const std::vector<host::Point3d>& connections,
                          std::vector<host::Point3d>& gaps)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return;
    const host::Point3d position = reference->Position();
    // Reads two connection points without a test; BuildRouteRunOutline has made sure of them
    // before the call.
    const double a = std::atan2(connections[1].y - connections[0].y,
                                connections[1].x - connections[0].x);
    const host::Vector3d up(std::cos(a + std::numbers::pi / 2), std::sin(a + std::numbers::pi / 2),
                            0.0);
    std::vector<host::Point3d> inner;
    for (const host::Point3d& local : snapshot.linePoints) {
        const host::Point3d world(position.x + local.x, position.y + local.y,
                                  position.z + local.z);
        // Points at the part's ends, or on a corner of a gap already known, are left out so that
        // only the inner points are paired.
        const auto same = [&](const host::Point3d& p) { return OutlineSamePoint(p, world); };
        if (std::any_of(connections.begin(), connections.end(), same) ||
            std::any_of(gaps.begin(), gaps.end(), same))
            continue;
        inner.push_back(world);
    }
    // For a part along x, inner points (30, 0) and (40, 0) give the corners (30, 1), (40, 1), (40,
    // -1), (30, -1), going round the gap as the outline tests expect. An odd last point has no
    // partner and is dropped.
    for (std::size_t k = 0; k + 1 < inner.size(); k += 2)
        gaps.insert(gaps.end(),
                    {inner[k] + up, inner[k + 1] + up, inner[k + 1] - up, inner[k] - up});
}

// A switch or width set for a scope and put back on every way out.
template <class T>
class OutlineScopedValue {
public:
    // The old value is saved before the new one is written. Only a reference is held, so the value
    // must outlive this object.
    OutlineScopedValue(T& value, T now) : m_value(value), m_saved(value) { m_value = now; }
    ~OutlineScopedValue() { m_value = m_saved; }
    // A copy would put the old value back a second time, at the wrong moment.
    OutlineScopedValue(const OutlineScopedValue&) = delete;
    OutlineScopedValue& operator=(const OutlineScopedValue&) = delete;

private:
    T& m_value;
    T m_saved;
};

bool IsCarriedNoteLayer(const std::wstring& layer)
{
    return host::EqualCaseless(layer, KXANNOSIZE_LAYER) ||
           host::EqualCaseless(layer, KXANNOFL_LAYER) ||
           host::EqualCaseless(layer, KXANNOVARIOUS_LAYER) ||
           host::EqualCaseless(layer, KXRTSIGN_LAYER);
}

// Copies of the notes the new part's block already holds.
void AddOwnNoteCopies(host::ObjectId part, tarvo::routeedit::EntityCopies& copies)
{
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return;
    auto record = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!record)
        return;
    for (const host::ObjectId id : record->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        if (!entity)
            continue;
        const auto counts = hostutil::XDataStrings(*entity, L"KX_JOSU_INDEX");
        // Entities on other layers are still taken when their KX_JOSU_INDEX data holds more than
        // three strings.
        if (!IsCarriedNoteLayer(entity->Layer()) && !(counts && counts->size() > 3))
            continue;
        std::unique_ptr<host::DbObject> copy = entity->Clone();
        // The clone is owned through its base type. Once the cast succeeds, ownership passes to
        // the Entity pointer in the list, so it is deleted once; a clone that is no Entity dies
        // with copy.
        if (auto* asEntity = host::Cast<host::Entity>(copy.get())) {
            (void)copy.release();
            copies.emplace_back(asEntity);
        }
    }
}

}  // namespace

int BuildRouteRunOutline(host::ObjectId part, tarvo::routeedit::RoutePieceSnapshot& snapshot,
                         host::ObjectIdList& crossings, int mode)
{
    using namespace tarvo::routeedit;
    // All results are emptied before the first way out, so a caller that gets -1 is not left with
    // the data of an earlier part.
    snapshot = RoutePieceSnapshot{};
    crossings.clear();
    CarriedGapWidths().clear();
    const std::vector<host::Point3d> connections = OutlineConnections(part);
    if (connections.size() != 2)
        return -1;
    const int runMode = 2;
    (void)CollectRouteRun(part, snapshot, &runMode);
    std::vector<host::Point3d> gaps = snapshot.gapPoints;
    // Added to a local list only, so the snapshot's own gap points stay as they were collected.
    if (mode == 1)
        OutlineAddSymbolGaps(part, snapshot, connections, gaps);

    const NoteScales scales = CurrentNoteScales();
    // Going from scale 50 to 100 gives 2, which doubles the remembered gaps; an old scale of 0 or
    // less leaves them unchanged.
    const double ratio = scales.oldScale > 0.0 ? scales.newScale / scales.oldScale : 1.0;
    // Four points make one gap; an incomplete group at the end is ignored.
    for (std::size_t g = 0; g + 4 <= gaps.size(); g += 4) {
        const std::vector<host::Point3d> quad(gaps.begin() + static_cast<std::ptrdiff_t>(g),
                                              gaps.begin() + static_cast<std::ptrdiff_t>(g + 4));
        for (const host::ObjectId route : OutlineSelectInBox(quad)) {
            // The part can itself be found in the box of its own gap and must not be recorded as
            // crossing itself.
            if (route == part)
                continue;
            const std::vector<host::Point3d> ends = OutlineConnections(route);
            // The box is upright and can be larger than a slanting gap, so the route's axis is
            // tested against the gap's real corners.
            if (ends.size() != 2 || !OutlineMeetsLine(quad, ends[0], ends[1]))
                continue;
            const std::vector<OutlineSegment> edges = OutlineEdgeLines(route, mode);
            if (edges.empty())
                continue;
            double sum = 0.0;
            // With edge lines at y = 4 and y = -4 and corners at y = 5 and y = -5, each corner is
            // 1 from its nearest edge: the sum is 4 and the mean 1, before the scale ratio.
            for (const host::Point3d& corner : quad) {
                double nearest = std::numeric_limits<double>::max();
                for (const OutlineSegment& edge : edges)
                    nearest = std::min(nearest, OutlineDistanceToLine(corner, edge));
                sum += nearest;
            }
            CarriedGapWidths().push_back({route, ratio * sum / 4.0});
            crossings.push_back(route);
        }
    }
    return 1;
}

int CarryNotesToReplacedPart(host::ObjectId part, tarvo::routeedit::RoutePieceSnapshot& snapshot,
                             host::ObjectIdList& crossings)
{
    using namespace tarvo::routeedit;
    if (!snapshot.copies.empty()) {
        // The part's own notes must join the list before the rebuild, which draws from these
        // copies.
        AddOwnNoteCopies(part, snapshot.copies);
        {
            // The switch is on for the rebuild alone and is back at its former value before the
            // block is refreshed.
            const OutlineScopedValue<int> carrying(CarryingNotes, 1);
            int mode = 0;
            RebuildRoutePart(part, snapshot.origin, snapshot, nullptr, &mode, nullptr);
        }
        (void)RuleComn_blockRefresh(part);
    }
    int partKind = -1;
    (void)RootComn_GetBlockRootKind(part, partKind);
    {
        // Hiding follows the rebuild, so that it works on the lines the part ends up with. The
        // former width returns when the loop's scope ends.
        const OutlineScopedValue<double> width(tarvo::CarriedGapWidth(), 0.0);
        for (const host::ObjectId route : crossings) {
            double gap = 0.0;
            // The first entry of a route wins, so a route recorded for two gaps is hidden with the
            // same width each time.
            for (const CrossingGapWidth& pair : CarriedGapWidths())
                if (pair.route == route) {
                    gap = pair.width;
                    break;
                }
            // Set anew for every route, so one route's width does not reach the next; a route
            // without an entry gets 0.
            tarvo::CarriedGapWidth() = gap;
            std::vector<host::Point3d> points;
            (void)KxceComn_HideUnderObject(route, part, &points, false);
            if (partKind == 3 && PipeComn_PgetPartsType(part) == 1 &&
                PipeComn_PgetPartsType(route) == 1)
                DrawHideMarkIfEnabled(part, points);
        }
    }
    // Emptied so that a repeated call neither adds the notes nor hides the part again.
    snapshot = RoutePieceSnapshot{};
    crossings.clear();
    return 1;
}
