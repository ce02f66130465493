// The wiring drag's step handlers.
#include "tarvo/wiring/wiring_drag_engine.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/common/hide/layer_locks.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/common/windows/drawing_aid_dialog.h"
#include "tarvo/rack/rack_utilities.h"
#include "tarvo/common/rebuild/rebuild_routines.h"
#include "tarvo/duct/core/dialog_controls.h"
#include "tarvo/wiring/wiring_commit.h"
#include "tarvo/wiring/wiring_commit_geometry.h"
#include "tarvo/wiring/equipment_side_lines.h"
#include "tarvo/wiring/wiring_equipment_end.h"
#include "tarvo/wiring/wiring_fillet.h"
#include "tarvo/wiring/wiring_patterns.h"
#include "tarvo/wiring/wiring_piece_rebuild.h"
#include "tarvo/wiring/wiring_preview_marks.h"
#include "tarvo/wiring/wiring_route_drag.h"
#include "tarvo/wiring/wiring_route_end.h"
#include "tarvo/wiring/relaid_piece_notes.h"
#include "tarvo/wiring/wiring_view.h"
#include "tarvo/wiring/wiring_view_ids.h"
#include "tarvo/duct/connect/even_conn_points.h"

#include "hostutil/drag/drag.h"
#include "hostutil/entities.h"
#include "hostutil/drag/drag_data.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/settings.h"

#include "host/base/format.h"
#include "host/base/numbers.h"
#include "host/base/paths.h"
#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entities/arc.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/intersections.h"
#include "host/db/entities/line.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"
#include "host/geom/matrix.h"
#include "host/ui/key_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>
#include <utility>
#include <vector>

namespace {

using tarvo::wiring::GetWiringPartKind;
using tarvo::wiring::WiringDrag;

constexpr int kEngineRouteKind = 3;
constexpr double kSamePoint = 0.5;


// The part's connection point nearest the point, with its 1-based number; none without points.
std::optional<std::pair<host::Point3d, int>> NearestConnection(host::ObjectId part,
                                                               const host::Point3d& point)
{
    const std::vector<host::Point3d> points = tarvo::wiring::ConnectPointsOfPart(part);
    if (points.empty())
        return std::nullopt;
    std::size_t best = 0;
    for (std::size_t i = 1; i < points.size(); ++i)
        if (points[i].DistanceTo(point) < points[best].DistanceTo(point))
            best = i;
    return std::make_pair(points[best], static_cast<int>(best) + 1);
}

host::Point3d InsertionPoint(host::ObjectId part, const host::Point3d& fallback)
{
    host::Point3d at = fallback;
    (void)RootComn_GetOriginPoint(part, at);
    return at;
}

host::ObjectIdList& Picked(dragdata& drag)
{
    return drag.locate.ids;
}

void ClearPicked(dragdata& drag)
{
    drag.locate.ids.clear();
    drag.locate.points.clear();
}

host::Point3d PickedPoint(const dragdata& drag)
{
    return drag.locate.points.empty() ? drag.point : drag.locate.points.front();
}

bool CurrentLayerLocked()
{
    return KxceComn_CheckLayerLock(nullptr, false) != 0;
}

void RememberGroupOnce(host::ObjectIdList& list, host::ObjectId id)
{
    if (!id.IsNull() && std::find(list.begin(), list.end(), id) == list.end())
        list.push_back(id);
}

// The route starts on a wiring piece: from its free end with a corner, or, on a piece joined at
// both ends, as a branch whose marks sit at the foot of the picked point on it. The preview holds
// the new rubber line last.
host::Point3d StartOnPiece(dragdata& drag, host::ObjectId piece, host::ObjectIdList& route,
                           CWiringView& palette)
{
    const host::Point3d picked = PickedPoint(drag);
    if (drag.drag != nullptr)
        drag.drag->RemoveAll(0);
    (void)TakeOverWiringSettings(piece, palette, &drag);
    route.push_back(piece);
    host::Point3d freeEnd, otherEnd;
    if (KxceComn_GetRoutePartEnds(piece, &freeEnd, &otherEnd, &picked, kEngineRouteKind) > 0) {
        (void)WiringDrag_AddCornerArcPreview(drag, palette);
        (void)WiringDrag_AddRubberLine(freeEnd, freeEnd, drag, palette);
        return freeEnd;
    }
    const std::optional<host::Point3d> foot = tarvo::wiring::PerpendicularFootOnPiece(piece, picked);
    const std::vector<host::Point3d> ends = tarvo::wiring::ConnectPointsOfPart(piece);
    if (!RuleComn_getGroupID(piece, kEngineRouteKind).IsNull() && ends.size() >= 2) {
        // The branch leaves the foot on the piece, or the picked point when the foot misses it.
        const host::Point3d base = foot.value_or(picked);
        tarvo::wiring::SegmentFrame frame{ends[0], ends[1], base, picked};
        DrawTeeMarks(drag, frame, palette, piece, false);
        (void)WiringDrag_AddRubberLine(base, picked, drag, palette);
        return base;
    }
    host::Point3d start = picked;
    if (foot)
        start = *foot;
    else if (const auto nearest = NearestConnection(piece, picked))
        start = nearest->first;
    (void)WiringDrag_AddRubberLine(start, start, drag, palette);
    return start;
}

// Where the route starts on the picked part; the piece starts the route list itself.
host::Point3d StartOnPart(dragdata& drag, host::ObjectId part, int kind, host::ObjectIdList& route,
                          CWiringView& palette)
{
    const host::Point3d picked = PickedPoint(drag);
    switch (kind) {
        case 0: {
            int state = 0;
            CDrag::GetInit(nullptr, nullptr, &state);
            if (state == 0)
                (void)TakeOverWiringSettings(part, palette, &drag);
            const auto nearest = NearestConnection(part, picked);
            return nearest ? nearest->first : picked;
        }
        case 1:
            return StartOnPiece(drag, part, route, palette);
        case 2:
        case 3: {
            (void)TakeOverWiringSettings(part, palette, &drag);
            const host::Point3d position = InsertionPoint(part, picked);
            int count = 0, freeCount = 0;
            std::vector<host::Point3d> points;
            host::Point3d freePoint;
            // A symbol joined at all its points is left by a junction of its own: its marks wait
            // in the preview and the symbol starts the route list.
            if (tarvo::rack::FindFreeConnectPoint(part, picked, count, points, freeCount, freePoint,
                                                  kEngineRouteKind) == 0 &&
                freeCount == 0 && points.size() >= 2) {
                tarvo::wiring::SegmentFrame frame{points[0], points[1], position, picked};
                DrawTeeMarks(drag, frame, palette, part, false);
                route.push_back(part);
            }
            return position;
        }
        case 7:
            return InsertionPoint(part, picked);
        default:
            return picked;
    }
}

// A piece laid anew while route signs are kept (経路記号強制保持 ON): its run collected before and
// rebuilt after, so its route signs follow it.
template <class Relay>
bool RelayKeepingRouteSigns(host::ObjectId piece, Relay relay)
{
    if (!WiringKeepsRouteSigns())
        return relay();
    tarvo::routeedit::RouteRunData run;
    const int collected = tarvo::rebuild::CollectRouteRun(piece, run, nullptr);
    const bool laid = relay();
    (void)tarvo::rebuild::RebuildRoutePart(piece, run, 0, kEngineRouteKind, false, collected);
    return laid;
}

// Where the lines through a-b and c-d cross (x and y); none when they are parallel.
std::optional<host::Point3d> CrossingOfRouteLines(const host::Point3d& a, const host::Point3d& b,
                                                  const host::Point3d& c, const host::Point3d& d)
{
    const double rx = b.x - a.x, ry = b.y - a.y, sx = d.x - c.x, sy = d.y - c.y;
    const double cross = rx * sy - ry * sx;
    if (std::abs(cross) < 1e-9 * std::max(1.0, std::hypot(rx, ry) * std::hypot(sx, sy)))
        return std::nullopt;
    const double t = ((c.x - a.x) * sy - (c.y - a.y) * sx) / cross;
    return host::Point3d(a.x + t * rx, a.y + t * ry, a.z);
}

const host::Point3d& FartherFrom(const host::Point3d& from, const host::Point3d& a,
                                 const host::Point3d& b)
{
    return a.DistanceTo(from) >= b.DistanceTo(from) ? a : b;
}

// The right-angle connection: a piece that meets the line of the route's last piece at a right
// angle (or at 45 degrees off one) is re-laid to end where the two lines cross, so that the route
// runs straight on to it; the crossing, or none when the angle does not match.
std::optional<host::Point3d> RelayAtRightAngle(const host::ObjectIdList& route, host::ObjectId piece)
{
    host::Point3d ls, le, ps, pe;
    if (route.empty() || GetWiringPartKind(route.back()) != 1 ||
        RuleComn_rootPoint(route.back(), ls, le, false) != 0 ||
        RuleComn_rootPoint(piece, ps, pe, false) != 0)
        return std::nullopt;
    const std::optional<host::Point3d> crossing = CrossingOfRouteLines(ls, le, ps, pe);
    if (!crossing)
        return std::nullopt;
    const host::Point3d pieceEnd = FartherFrom(*crossing, ps, pe);
    const host::Point3d lastEnd = FartherFrom(*crossing, ls, le);
    const double towardsPiece = std::atan2(pieceEnd.y - crossing->y, pieceEnd.x - crossing->x);
    const double towardsLast = std::atan2(lastEnd.y - crossing->y, lastEnd.x - crossing->x);
    double angle = (towardsLast - towardsPiece) * 180.0 / std::numbers::pi;
    angle = std::fmod(std::fmod(angle, 360.0) + 360.0, 360.0);
    constexpr double kRightAngleTolerance = 1.0;
    constexpr std::array<double, 4> kRightAngles{90.0, 270.0, 135.0, 225.0};
    const bool matches = std::any_of(kRightAngles.begin(), kRightAngles.end(), [&](double target) {
        return std::abs(angle - target) <= kRightAngleTolerance;
    });
    if (!matches)
        return std::nullopt;
    host::Point3d start = pieceEnd, end = *crossing;
    // The notes as they stood go to the piece that replaces this one where the route meets it.
    tarvo::wiring::HoldNotesBeforeRelay(piece);
    if (!RelayKeepingRouteSigns(
            piece, [&] { return RuleComn_rootPoint(piece, start, end, true) == 0; }))
        return std::nullopt;
    return *crossing;
}

// The point the cursor snaps to on the part, with the equipment connection stored; none when
// nothing is snapped.
std::optional<host::Point3d> SnapPoint(dragdata& drag, const host::ObjectIdList& route,
                                       host::ObjectId part, host::Line& rubber, int angleLock)
{
    auto& state = WiringDrag();
    if (KxceComn_CheckEntityLayerLock(part, false) != 0 ||
        rubber.Start().DistanceTo(drag.point) < kSamePoint)
        return std::nullopt;
    const int kind = GetWiringPartKind(part);
    // With the end-symbol preview a route from free space does not snap to equipment, and no
    // route snaps to a piece.
    if (state.endSymbolState != 0 && ((kind == 0 && route.empty()) || kind == 1)) {
        state.snapPart = {};
        return std::nullopt;
    }
    if (kind == 0 || kind == 7) {
        const auto nearest = NearestConnection(part, drag.point);
        if (!nearest)
            return std::nullopt;
        state.snapPart = part;
        state.endConnectionPoint = nearest->first;
        state.endConnectionNumber = nearest->second;
        return nearest->first;
    }
    if (kind == 1) {
        state.snapPart = part;
        if ((!route.empty() && route.back() == part) || part == state.startPart)
            state.snapPart = {};
        host::Point3d a, b;
        if (!state.snapPart.IsNull() && RuleComn_rootPoint(part, a, b, false) == 0 &&
            RuleComn_isDirection(rubber.Start(), drag.point, a, b, true)) {
            // Running on along the piece: the route meets it at its free end nearer the route.
            host::Point3d freeEnd;
            const host::Point3d from = rubber.Start();
            if (KxceComn_GetRoutePartEnds(part, &freeEnd, nullptr, &from, kEngineRouteKind) > 0)
                return freeEnd;
        }
        if (angleLock != 0 && !state.snapPart.IsNull())
            if (const std::optional<host::Point3d> crossing = RelayAtRightAngle(route, part))
                return crossing;
        return RuleComn_partsIntersect(&drag, &rubber, part);
    }
    return std::nullopt;
}

// The route ran on into a piece in its own direction: the last piece and the snapped one become
// one piece from the last piece's far end to the snapped piece's far end; the snapped piece's
// group is merged with the route's when the route is grouped.
void JoinRunningOnPiece(host::ObjectIdList& route, CWiringView& palette, host::ObjectId piece)
{
    if (route.empty() || GetWiringPartKind(route.back()) != 1 || route.back() == piece)
        return;
    const host::ObjectId last = route.back();
    host::Point3d ls, le, ps, pe;
    if (RuleComn_rootPoint(last, ls, le, false) != 0 ||
        RuleComn_rootPoint(piece, ps, pe, false) != 0 ||
        !RuleComn_isDirection(ls, le, ps, pe, true))
        return;
    std::optional<std::pair<host::Point3d, host::Point3d>> meeting;  // (last's end, piece's far end)
    for (const auto& [lastEnd, pieceEnd, farEnd] :
         {std::tuple{ls, ps, pe}, std::tuple{ls, pe, ps}, std::tuple{le, ps, pe},
          std::tuple{le, pe, ps}})
        if (!meeting && lastEnd.DistanceTo(pieceEnd) < kSamePoint)
            meeting = std::pair{lastEnd, farEnd};
    if (!meeting)
        return;
    RememberGroupOnce(palette.m_groupIds, RuleComn_getGroupID(piece, kEngineRouteKind));
    const host::ObjectId merged = RuleComn_rootMerge(&MergeWiringPiece, last, meeting->first,
                                                     meeting->second, 1, kEngineRouteKind);
    if (merged.IsNull())
        return;
    (void)RuleComn_eraseAll(piece);
    std::replace(route.begin(), route.end(), last, merged);
    std::replace(palette.m_madeIds.begin(), palette.m_madeIds.end(), last, merged);
}

// The position of the branch base point "Tees0"; none without one.
std::optional<host::Point3d> TeeBase(const dragdata& drag)
{
    for (std::size_t i = 0; i < drag.entities.size(); ++i)
        if (i < drag.entityTexts.size() && host::CompareCaseless(drag.entityTexts[i], L"Tees0") == 0)
            if (auto* point = dynamic_cast<host::PointEntity*>(drag.entities[i]))
                return point->Position();
    return std::nullopt;
}

// The index of the end-symbol preview ("EM <drawing>"); -1 without one.
int EndSymbolIndex(const dragdata& drag)
{
    for (std::size_t i = 0; i < drag.entities.size() && i < drag.entityTexts.size(); ++i)
        if (drag.entityTexts[i].starts_with(L"EM "))
            return static_cast<int>(i);
    return -1;
}

// The last piece's two ends for the corner search: its joined and its free end, or its two route
// points when both or neither are joined.
std::optional<std::pair<host::Point3d, host::Point3d>> CornerSearchEnds(host::ObjectId last)
{
    host::Point3d free, joined;
    if (RuleComn_isRootParts(last, 0, &free, &joined, kEngineRouteKind, nullptr, nullptr, nullptr) ==
        1)
        return std::pair{joined, free};
    host::Point3d a, b;
    if (RuleComn_rootPoint(last, a, b, false) != 0)
        return std::nullopt;
    return std::pair{a, b};
}

// Sampling over equipment or a riser: the corner on the last piece's line from which the final
// segment reaches the connection point at the drag's angle step. A branch preview moves along
// to it; otherwise the drag holds the corner, shows the corner arc and the final segment from it,
// and the next accepted point ends the route there.
void HoldCornerBeforeEquipment(dragdata& drag, const host::ObjectIdList& route,
                               CWiringView& palette, const host::Line& rubber,
                               const host::Point3d& connection)
{
    if (route.empty() || drag.drag == nullptr)
        return;
    const auto ends = CornerSearchEnds(route.back());
    if (!ends)
        return;
    auto& state = WiringDrag();
    const int step = static_cast<int>(std::lround(drag.drag->GetSnapAngle()));
    const host::Point3d from = rubber.Start();
    host::Point3d corner = ends->second;
    if (state.endSymbolState == 0 &&
        RuleComn_getCorrectPoint(step, {ends->first, ends->second, from, connection}, from, 3,
                                 host::Intersect::ExtendBoth, corner) != 0)
        return;
    if (const std::optional<host::Point3d> base = TeeBase(drag)) {
        const host::Vector3d shift = corner - *base;
        for (host::Entity* entity : drag.entities) {
            if (auto* line = dynamic_cast<host::Line*>(entity))
                (void)line->SetStart(line->Start() + shift);
            else
                (void)entity->TransformBy(host::Matrix3d::Translation(shift));
        }
        return;
    }
    state.active = &WiringDrag_AfterEquipmentEnd;
    state.heldCornerPoint = corner;
    drag.drag->RemoveAll(1);
    state.endSymbolState = 0;  // the next preview brings the end symbol back
    (void)WiringDrag_AddCornerArcPreview(drag, palette);
    (void)WiringDrag_AddRubberLine(corner, connection, drag, palette);
}

// The pattern group the corner offers: group 0 at a one-sided branch off a piece (left side),
// group 1 after a branch symbol, group 0 after another symbol; none otherwise (the chosen
// pattern is then forgotten too after a piece).
void OfferPatternGroup(CWiringView& palette, int lastKind)
{
    if (lastKind == 1) {
        palette.m_nPatternGroup = palette.m_strBranchSymbol == L"RBTL" ? 0 : -1;
        if (palette.m_nPatternGroup < 0)
            palette.m_nPattern = -1;
    } else if (lastKind == 2 || lastKind == 3) {
        palette.m_nPatternGroup = lastKind == 3 ? 1 : 0;
    } else {
        palette.m_nPatternGroup = -1;
    }
}

// The fillet between the chord (from its first point towards the corner) and the rubber line
// from the palette's radius, set on the arc; false when none is found.
bool FitArcToChord(host::Arc& arc, const host::Point3d& first, const host::Point3d& second,
                   const host::Line& rubber, const host::Point3d& cursor, double startRadius)
{
    const kxcomn::esg::Line chord{{first.x, first.y}, {second.x, second.y}};
    const kxcomn::esg::Line line{{rubber.Start().x, rubber.Start().y},
                                 {rubber.End().x, rubber.End().y}};
    const kxcomn::esg::Point side{(first.x + cursor.x) / 2, (first.y + cursor.y) / 2};
    double radius = startRadius;
    kxcomn::esg::Arcs fillet{};
    kxcomn::esg::Line cutChord{}, cutLine{};
    if (FilletWithShrinkingRadius(side, chord, line, radius, fillet, cutChord, cutLine) != 0 ||
        radius <= 0)
        return false;
    (void)arc.SetCenter({fillet.center.x, fillet.center.y, 0});
    (void)arc.SetRadius(radius);
    (void)arc.SetStartAngleRad(fillet.startAngle * std::numbers::pi / 180.0);
    (void)arc.SetEndAngleRad(fillet.endAngle * std::numbers::pi / 180.0);
    return true;
}

// After a bend or branch symbol: the junction arc ("RB2"/"RB3") between the piece joined to the
// symbol whose end is nearest the cursor and the rubber line; an "RB2" arc shown keeps the
// junction line before it hidden.
// Of a symbol's two joined pieces, the one the cursor lies in line with (whole degrees, folded),
// with its connection point nearest the cursor.
std::optional<std::pair<host::ObjectId, host::Point3d>> PieceInLineWithCursor(
    const host::ObjectIdList& pieces, const host::Point3d& cursor)
{
    for (const host::ObjectId piece : pieces) {
        host::Point3d a, b;
        if (RuleComn_rootPoint(piece, a, b, false) != 0 || a.DistanceTo(b) < 0.5)
            continue;
        if (!tarvo::wiring::ArePointsInLine(cursor, a, b, true))
            continue;
        host::Point3d nearest = a.DistanceTo(cursor) < b.DistanceTo(cursor) ? a : b;
        if (const auto connection = NearestConnection(piece, cursor))
            nearest = connection->first;
        return std::pair{piece, nearest};
    }
    return std::nullopt;
}

// The cursor in line with one of the symbol's two pieces: the route runs straight through the
// symbol, so no arc; a junction line "RB2" before the arc is laid from that piece to the
// symbol's position and shown.
void ShowStraightThroughSymbol(dragdata& drag, const host::Point3d& position, int index,
                               const host::Point3d& pieceEnd)
{
    const std::wstring& text = drag.entityTexts[static_cast<std::size_t>(index)];
    drag.drag->SetEntEnable(index, 0);
    if (!text.starts_with(L"RB2") || index == 0 ||
        drag.entityTexts[static_cast<std::size_t>(index - 1)] != text)
        return;
    auto* line = dynamic_cast<host::Line*>(drag.entities[static_cast<std::size_t>(index - 1)]);
    if (line == nullptr)
        return;
    (void)line->SetStart(pieceEnd);
    (void)line->SetEnd(position);
    drag.drag->SetEntEnable(index - 1, 1);
}

// Whether the point lies on the line through a piece's two ends (either end may be the point).
bool OnPieceLine(const host::Point3d& p, const std::pair<host::Point3d, host::Point3d>& ends)
{
    return tarvo::wiring::ArePointsInLine(p, ends.first, ends.second, true) ||
           tarvo::wiring::ArePointsInLine(p, ends.second, ends.first, true);
}

// Of a symbol with three or more joined pieces, the piece of its main run, with the symbol's
// connection point it joins at: among the first three pieces the first pair in one line; the
// symbol's first connection point besides its position in line with that pair where exactly one
// of the pieces joins.
std::optional<std::pair<host::ObjectId, host::Point3d>> MainRunPiece(
    host::ObjectId symbol, const host::ObjectIdList& pieces, const host::Point3d& position)
{
    if (pieces.size() <= 2)
        return std::nullopt;
    std::array<std::pair<host::Point3d, host::Point3d>, 3> ends{};
    for (std::size_t i = 0; i < ends.size(); ++i)
        if (RuleComn_rootPoint(pieces[i], ends[i].first, ends[i].second, false) != 0)
            return std::nullopt;
    constexpr std::array<std::pair<std::size_t, std::size_t>, 3> kPairs{{{0, 1}, {0, 2}, {1, 2}}};
    for (const auto& [i, j] : kPairs) {
        if (!OnPieceLine(ends[j].first, ends[i]) || !OnPieceLine(ends[j].second, ends[i]))
            continue;
        std::vector<host::Point3d> points;
        host::ObjectId id = symbol;
        (void)KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr);
        for (const host::Point3d& point : points) {
            if (point.DistanceTo(position) < kSamePoint || !OnPieceLine(point, ends[i]))
                continue;
            host::ObjectIdList joined;
            int count = 0;
            (void)RootComn_GetConnectBlock7(pieces, symbol, point, joined, &count, 1,
                                            kEngineRouteKind);
            if (joined.size() == 1)
                return std::pair{joined.front(), point};
        }
        return std::nullopt;
    }
    return std::nullopt;
}

// Whether the rubber line stands at right angles to the chord: the difference of their angles
// modulo 90 within 0.5 degrees of 0 or 90, and the two not parallel.
bool AtRightAnglesToChord(const std::pair<host::Point3d, host::Point3d>& chord,
                          const host::Line& rubber)
{
    constexpr double kTolerance = 0.5;
    const double degrees = 180.0 / std::numbers::pi;
    const double first =
        std::atan2(chord.second.y - chord.first.y, chord.second.x - chord.first.x) * degrees;
    const double second = std::atan2(rubber.End().y - rubber.Start().y,
                                     rubber.End().x - rubber.Start().x) * degrees;
    const double apart = std::fmod(std::abs(first - second), 180.0);
    if (apart < kTolerance || apart > 180.0 - kTolerance ||
        rubber.Start().DistanceTo(rubber.End()) < kSamePoint)
        return false;
    const double quarter = std::fmod(apart, 90.0);
    return quarter < kTolerance || quarter > 90.0 - kTolerance;
}

// The chosen pattern at the corner: at the branch base along the corner chord while the rubber
// line stands at right angles to it, mirrored when the side point is not on the chord's side 2
// (without a side point never); hidden otherwise.
void ShowPatternOnCornerChord(dragdata& drag, const std::pair<host::Point3d, host::Point3d>& chord,
                              const host::Line& rubber, const std::optional<host::Point3d>& side,
                              const CWiringView& palette)
{
    const auto base = TeeBase(drag);
    const bool show = base && AtRightAnglesToChord(chord, rubber);
    const double angle =
        std::atan2(chord.second.y - chord.first.y, chord.second.x - chord.first.x);
    const bool mirrored = side && RuleComn_isSide(chord.first, chord.second, *side) != 2;
    (void)ShowWiringPatternAt(drag, show, base.value_or(host::Point3d()), angle, mirrored,
                              palette);
}

// A piece's length line, from its end nearer the point; none when its ends cannot be read.
std::optional<std::pair<host::Point3d, host::Point3d>> LengthLineFrom(host::ObjectId piece,
                                                                      const host::Point3d& near)
{
    host::Point3d a, b;
    if (RuleComn_rootPoint(piece, a, b, false) != 0)
        return std::nullopt;
    if (b.DistanceTo(near) < a.DistanceTo(near))
        std::swap(a, b);
    return std::pair{RuleComn_getLengthPointNear(a, piece), RuleComn_getLengthPointNear(b, piece)};
}

// The cursor in line with a piece of a bend: the pattern lies along that piece's length line
// from its end nearer the branch base, mirrored by the side of the midpoint of the length line
// of the piece whose end is nearest the cursor. After a branch symbol no pattern is shown.
void ShowPatternAlongPieceInLine(dragdata& drag, host::ObjectId symbol,
                                 const host::ObjectIdList& pieces, host::ObjectId inLine,
                                 const host::Line& rubber, const CWiringView& palette)
{
    const auto base = TeeBase(drag);
    const auto chord = base ? LengthLineFrom(inLine, *base) : std::nullopt;
    if (GetWiringPartKind(symbol) != 2 || !chord) {
        (void)ShowWiringPatternAt(drag, false, {}, 0, false, palette);
        return;
    }
    std::optional<host::Point3d> side;
    double nearest = 0;
    for (const host::ObjectId piece : pieces) {
        host::Point3d a, b;
        if (RuleComn_rootPoint(piece, a, b, false) != 0)
            continue;
        const double distance = std::min(a.DistanceTo(drag.point), b.DistanceTo(drag.point));
        if (side && distance >= nearest)
            continue;
        nearest = distance;
        side = tarvo::wiring::MidPointOf(RuleComn_getLengthPointNear(a, piece),
                                         RuleComn_getLengthPointNear(b, piece));
    }
    ShowPatternOnCornerChord(drag, *chord, rubber, side, palette);
}

void FitSymbolCornerArc(dragdata& drag, host::ObjectId symbol, const CWiringView& palette,
                        const host::Line& rubber, host::Arc& arc, int index)
{
    const std::wstring& text = drag.entityTexts[static_cast<std::size_t>(index)];
    host::ObjectIdList pieces;
    int count = 0;
    const host::ObjectId group = RuleComn_getGroupID(symbol, kEngineRouteKind);
    if (!group.IsNull())
        (void)RootComn_GetConnectBlock3(group, symbol, pieces, &count, 1, kEngineRouteKind);
    const host::Point3d position = InsertionPoint(symbol, rubber.Start());
    if (pieces.size() == 2) {
        if (const auto inLine = PieceInLineWithCursor(pieces, drag.point)) {
            ShowStraightThroughSymbol(drag, position, index, inLine->second);
            ShowPatternAlongPieceInLine(drag, symbol, pieces, inLine->first, rubber, palette);
            return;
        }
    }
    std::optional<std::pair<host::Point3d, host::Point3d>> chord;  // far end, end at the symbol
    double nearest = 0;
    // The main run, where the symbol has one, is the corner's line; else the piece with the end
    // nearest the cursor.
    const auto mainRun = MainRunPiece(symbol, pieces, position);
    for (const host::ObjectId piece : pieces) {
        if (mainRun && piece != mainRun->first)
            continue;
        host::Point3d a, b;
        if (RuleComn_rootPoint(piece, a, b, false) != 0)
            continue;
        const double distance = std::min(a.DistanceTo(drag.point), b.DistanceTo(drag.point));
        if (!chord || distance < nearest) {
            nearest = distance;
            // The length line runs on to the symbol's centre.
            const host::Point3d& atSymbol = mainRun ? mainRun->second : position;
            const bool aNearer = a.DistanceTo(atSymbol) < b.DistanceTo(atSymbol);
            const host::Point3d far = aNearer ? b : a;
            const host::Point3d near = aNearer ? a : b;
            chord = std::pair{RuleComn_getLengthPointNear(far, piece),
                              RuleComn_getLengthPointNear(near, piece)};
        }
    }
    const bool shown = chord && chord->first.DistanceTo(chord->second) > 0 &&
                       FitArcToChord(arc, chord->first, chord->second, rubber, drag.point,
                                     palette.m_dRadius);
    if (chord)
        ShowPatternOnCornerChord(
            drag, *chord, rubber,
            GetWiringPartKind(symbol) == 3 ? std::optional(drag.point) : std::nullopt, palette);
    drag.drag->SetEntEnable(index, shown ? 1 : 0);
    if (shown && text.starts_with(L"RB2") && index > 0 &&
        drag.entityTexts[static_cast<std::size_t>(index - 1)] == text)
        drag.drag->SetEntEnable(index - 1, 0);
}

}  // namespace

void WiringDrag_FitCornerArc(dragdata& drag, const host::ObjectIdList& route,
                             CWiringView& palette, const host::Line& rubber)
{
    int index = -1;
    host::Arc* arc = WiringDrag_FindArc(drag, &index);
    if (arc == nullptr)
        return;
    // A one-sided branch arc is the corner only while the branch is one-sided.
    const bool branchArc = drag.entityTexts[static_cast<std::size_t>(index)] == L"RBT";
    if (branchArc && palette.m_strBranchSymbol == L"RBM")
        return;
    if (!route.empty())
        OfferPatternGroup(palette, GetWiringPartKind(route.back()));
    if (!route.empty() && palette.m_dRadius != 0) {
        const int lastKind = GetWiringPartKind(route.back());
        if (lastKind == 2 || lastKind == 3) {
            FitSymbolCornerArc(drag, route.back(), palette, rubber, *arc, index);
            return;
        }
    }
    bool shown = false;
    host::Point3d a, b;
    if (!route.empty() && GetWiringPartKind(route.back()) == 1 && palette.m_dRadius != 0 &&
        RuleComn_rootPoint(route.back(), a, b, false) == 0 && a.DistanceTo(b) > 0) {
        // The piece's line runs towards the corner: its end farther from the rubber line first;
        // a branch leaves towards the piece's start on the left, towards its end on the right.
        if (branchArc ? palette.m_strBranchSymbol == L"RBTR"
                      : a.DistanceTo(rubber.Start()) < b.DistanceTo(rubber.Start()))
            std::swap(a, b);
        const kxcomn::esg::Line piece{{a.x, a.y}, {b.x, b.y}};
        const kxcomn::esg::Line line{{rubber.Start().x, rubber.Start().y},
                                     {rubber.End().x, rubber.End().y}};
        const kxcomn::esg::Point side{(a.x + drag.point.x) / 2, (a.y + drag.point.y) / 2};
        double radius = palette.m_dRadius;
        kxcomn::esg::Arcs fillet{};
        kxcomn::esg::Line cutPiece{}, cutLine{};
        if (FilletWithShrinkingRadius(side, piece, line, radius, fillet, cutPiece, cutLine) == 0 &&
            radius > 0) {
            (void)arc->SetCenter({fillet.center.x, fillet.center.y, 0});
            (void)arc->SetRadius(radius);
            (void)arc->SetStartAngleRad(fillet.startAngle * std::numbers::pi / 180.0);
            (void)arc->SetEndAngleRad(fillet.endAngle * std::numbers::pi / 180.0);
            shown = true;
        }
        // The piece's line is the corner chord the pattern lies along.
        ShowPatternOnCornerChord(drag, {a, b}, rubber, drag.point, palette);
    }
    drag.drag->SetEntEnable(index, shown ? 1 : 0);
}

namespace {

// The branch arm's mark "Tees2" at the branch distance from the base "Tees0" towards the
// cursor in whole degrees; the rubber line starts there.
void PlaceBranchPoint(dragdata& drag, host::Line& rubber)
{
    const host::PointEntity* base = nullptr;
    host::PointEntity* arm = nullptr;
    for (std::size_t i = 0; i < drag.entities.size() && i < drag.entityTexts.size(); ++i) {
        if (host::CompareCaseless(drag.entityTexts[i], L"Tees0") == 0)
            base = dynamic_cast<host::PointEntity*>(drag.entities[i]);
        else if (drag.entityTexts[i] == L"Tees2")
            arm = dynamic_cast<host::PointEntity*>(drag.entities[i]);
    }
    if (base == nullptr || arm == nullptr)
        return;
    const host::Point3d at = base->Position();
    const double degrees =
        ApiComn_ConvToAngle(std::atan2(drag.point.y - at.y, drag.point.x - at.x));
    const double angle = degrees * std::numbers::pi / 180.0;
    const double distance = tarvo::wiring::BranchDistance();
    const host::Point3d moved(at.x + distance * std::cos(angle), at.y + distance * std::sin(angle),
                              at.z);
    (void)arm->SetPosition(moved);
    (void)rubber.SetStart(moved);
}

// The end-symbol preview follows the cursor along the rubber line: a new one when the palette's
// choice changed, turned over (mirrored in x) for directions of 91 to 270 whole degrees, at the
// display factor's size.
void ShowEndSymbol(dragdata& drag, const CWiringView& palette, const host::Line& rubber)
{
    if (drag.drag == nullptr)
        return;
    auto& state = WiringDrag();
    const int wanted = tarvo::wiring::WantedEndSymbol(palette);
    if (wanted != state.endSymbolState) {
        if (const int old = EndSymbolIndex(drag); old >= 0)
            drag.drag->Remove(old, 1);
        state.endSymbolState = wanted;
        const auto row = static_cast<std::size_t>(wanted);
        if (wanted > 0 && row <= palette.m_endPartFiles.size()) {
            const std::wstring& path = palette.m_endPartFiles[row - 1];
            host::Entity* made = nullptr;
            if (KxComn_makeDxfEntity(&made, tarvo::wiring::EndPartDrawing(path).c_str(), L"RB", drag.point, false,
                                     0) == 0 &&
                made != nullptr) {
                const std::wstring tag = host::Format(L"EM %s", path);
                if (drag.drag->Append(made, tag.c_str(), 1) == 0)
                    delete made;
            }
        }
    }
    const int index = EndSymbolIndex(drag);
    if (index < 0)
        return;
    auto* symbol = dynamic_cast<host::BlockReference*>(drag.entities[static_cast<std::size_t>(index)]);
    if (symbol == nullptr)
        return;
    const auto pose = tarvo::wiring::EndSymbolPoseFor(rubber.Start(), rubber.End());
    const double factor = state.displayFactor;
    (void)symbol->SetPosition(drag.point);
    (void)symbol->SetRotationRad(pose.rotationDeg * std::numbers::pi / 180.0);
    (void)symbol->SetScaleFactors(host::Scale3d(pose.mirrored ? -factor : factor, factor, factor));
}

int PreviewPass(dragdata& drag, const host::ObjectIdList& route, CWiringView& palette,
                host::Line& rubber)
{
    PlaceBranchPoint(drag, rubber);
    rubber.SetDatabaseDefaults();
    (void)rubber.SetEnd(drag.point);
    WiringDrag_FitCornerArc(drag, route, palette, rubber);
    ShowEndSymbol(drag, palette, rubber);
    return 0;
}

// An accepted point with the end-symbol preview: on a part the route stops short of it and only
// the end symbol is built; elsewhere the end symbol goes. At equipment reached over a corner the
// corner's bend and the run from it are built as well, the run then ending at the symbol.
void SettleEndSymbolAtAccept(dragdata& drag, const host::ObjectIdList& route)
{
    auto& state = WiringDrag();
    if (state.endSymbolState == 0 || drag.drag == nullptr)
        return;
    if (state.snapPart.IsNull()) {
        if (const int index = EndSymbolIndex(drag); index >= 0)
            drag.drag->Remove(index, 1);
        return;
    }
    if (GetWiringPartKind(state.snapPart) == 0 && WiringDrag_FindArc(drag, nullptr) != nullptr &&
        !route.empty())
        return;
    for (std::size_t i = 0; i < drag.entities.size(); ++i)
        if (dynamic_cast<host::Line*>(drag.entities[i]) != nullptr ||
            dynamic_cast<host::Arc*>(drag.entities[i]) != nullptr)
            drag.drag->SetEntEnable(static_cast<int>(i), 0);
}

// Shift held at an accepted point: over a one-sided branch the pattern menu, or else the other
// side, without taking the point (0); with the black dot or no arc the pattern menu, -1 when it
// was shown. None: an ordinary click.
std::optional<int> ShiftClick(dragdata& drag, CWiringView& palette)
{
    int index = -1;
    const host::Arc* arc = WiringDrag_FindArc(drag, &index);
    const bool oneSided = arc != nullptr && drag.entityTexts[static_cast<std::size_t>(index)] == L"RBT";
    if (palette.m_strBranchSymbol != L"RBM" && oneSided) {
        if (!ShowWiringPatternMenu(palette, drag) && palette.m_strBranchSymbol.starts_with(L"RBT"))
            palette.m_strBranchSymbol = palette.m_strBranchSymbol == L"RBTL" ? L"RBTR" : L"RBTL";
        if (const auto base = TeeBase(drag))
            drag.point = *base;
        return 0;
    }
    if (palette.m_strBranchSymbol == L"RBM" || arc == nullptr)
        return ShowWiringPatternMenu(palette, drag) ? std::optional<int>(-1) : std::nullopt;
    return std::nullopt;
}

// The end at the snapped part after the commit; the route list gets the part.
int EndAtSnappedPart(host::ObjectIdList& route, CWiringView& palette, std::size_t countBefore,
                     const host::Point3d& point)
{
    auto& state = WiringDrag();
    const host::ObjectId part = state.snapPart;
    const int kind = GetWiringPartKind(part);
    int result = 1;
    if (kind == 1) {
        state.snapPart = {};
        JoinRunningOnPiece(route, palette, part);
        return 1;
    }
    if (kind == 7)
        (void)KxceComn_AutoHideEntity(part);
    if (kind == 0) {
        state.evenConnectReference = point;
        RecordEquipmentWiringEnd(part, route, state.endConnectionNumber, palette);
        result = 2;
    }
    if (result == 2 && countBefore != 4 && route.size() == 4 && state.startedAtEquipment)
        result = 3;
    route.push_back(part);
    state.snapPart = {};
    return result;
}

}  // namespace

namespace tarvo::wiring {

double WiringDisplayFactor(double drawingScale)
{
    double factor = drawingScale;
    if (drawingScale >= 30 && drawingScale < 100)
        factor = drawingScale * 1.25;
    else if (drawingScale < 1 || drawingScale >= 200)
        factor = drawingScale * 0.8;
    return factor / 100.0;
}

}  // namespace tarvo::wiring

void WiringDrag_Begin()
{
    auto& state = WiringDrag();
    state = tarvo::wiring::WiringDragState{};
    tarvo::wiring::ForgetHeldNotes();
    state.active = &WiringDrag_FirstPoint;
    double scale = 100;
    (void)KxComn_GetScale(&scale);
    state.displayFactor = tarvo::wiring::WiringDisplayFactor(scale);
    RuleComn_SetScale(state.displayFactor);
}

int WiringDrag_FirstPoint(dragdata& drag, host::ObjectIdList& route, CWiringView& palette,
                          int accepted)
{
    if (drag.entities.empty() || dynamic_cast<host::Line*>(drag.entities.back()) == nullptr)
        return 1;
    auto& state = WiringDrag();
    const auto active = state.active;
    const double factor = state.displayFactor;
    state = tarvo::wiring::WiringDragState{};
    state.active = active;
    state.displayFactor = factor;
    host::Point3d start;
    if (Picked(drag).empty()) {
        if (accepted == 0 || CurrentLayerLocked())
            return 1;
        start = drag.point;
    } else {
        const host::ObjectId part = Picked(drag).front();
        const int kind = GetWiringPartKind(part);
        if (KxceComn_CheckEntityLayerLock(part, false) != 0 || (kind == 0 && CurrentLayerLocked())) {
            ClearPicked(drag);
            return 1;
        }
        state.routeStartPiece = part;
        // On equipment connected evenly along its outline the pick is the reference that
        // chooses the outline's side.
        if (kind == 0 && GetSevnFlag(part) != 0)
            state.evenConnectReference = drag.point;
        start = StartOnPart(drag, part, kind, route, palette);
        ClearPicked(drag);
        if (kind != 1 && (route.empty() || route.back() != part))
            state.startPart = part;
        RememberGroupOnce(palette.m_groupIds, RuleComn_getGroupID(part, kEngineRouteKind));
    }
    host::Line* rubber = WiringDrag_FindRubberLine(drag);
    if (rubber == nullptr)
        return 1;
    (void)rubber->SetStart(start);
    (void)rubber->SetEnd(start);
    state.active = &WiringDrag_NextPoint;
    if (drag.drag != nullptr) {
        drag.drag->SetBasePoint(start);
        // A lock keyword may have changed the readout's display; the route takes the drawing
        // aids' display again from its start.
        drag.drag->SetDispMode(tarvo::DrawingAidValues().dispMode);
    }
    return 0;
}

int WiringDrag_NextPoint(dragdata& drag, host::ObjectIdList& route, CWiringView& palette,
                         int accepted)
{
    host::Line* rubber = WiringDrag_FindRubberLine(drag);
    if (rubber == nullptr)
        return 1;
    auto& state = WiringDrag();
    if (!Picked(drag).empty()) {
        const host::ObjectId part = Picked(drag).front();
        const std::optional<host::Point3d> snapped =
            SnapPoint(drag, route, part, *rubber, palette.m_bAngleLock);
        ClearPicked(drag);
        if (snapped && accepted == 0 && drag.drag != nullptr) {
            const int kind = GetWiringPartKind(state.snapPart);
            if (kind == 0 || kind == 7)
                HoldCornerBeforeEquipment(drag, route, palette, *rubber, *snapped);
            drag.drag->SetTerminatePoint(*snapped);
            drag.drag->Terminate();
        }
        if (snapped && accepted != 0)
            drag.point = *snapped;
        if (accepted == 0)
            return 0;
    } else if (accepted == 0) {
        return PreviewPass(drag, route, palette, *rubber);
    }
    if (host::KeyState(host::kVirtualKeyShift) < 0)
        if (const std::optional<int> handled = ShiftClick(drag, palette))
            return *handled;
    if (rubber->Start().DistanceTo(drag.point) < kSamePoint)
        return 0;
    (void)rubber->SetEnd(drag.point);
    // The corner arc follows the accepted point.
    WiringDrag_FitCornerArc(drag, route, palette, *rubber);
    SettleEndSymbolAtAccept(drag, route);
    const std::size_t countBefore = route.size();
    (void)CommitWiringDrag(drag, route, palette);
    if (state.snapPart.IsNull()) {
        (void)WiringDrag_AddCornerArcPreview(drag, palette);
        (void)WiringDrag_AddRubberLine(drag.point, drag.point, drag, palette);
        state.endSymbolState = 0;
        palette.m_strBranchSymbol = L"RBM";
        if (palette.m_bAngleLock == -1)
            palette.m_bAngleLock = 0;
        return 0;
    }
    return EndAtSnappedPart(route, palette, countBefore, drag.point);
}

void SetRouteStartPiece(host::ObjectId piece)
{
    WiringDrag().routeStartPiece = piece;
}

int WiringDrag_AfterEquipmentEnd(dragdata& drag, host::ObjectIdList& route, CWiringView& palette,
                                 int accepted)
{
    if (accepted == 0)
        return WiringDrag_NextPoint(drag, route, palette, 0);
    auto& state = WiringDrag();
    if (!route.empty() && GetWiringPartKind(route.back()) == 1) {
        // The joined end stays; the other end moves to the corner. With the end symbol the piece
        // stays as it is, its run still rebuilt when route signs are kept.
        const host::ObjectId last = route.back();
        host::Point3d free, joined;
        (void)RuleComn_isRootParts(last, 0, &free, &joined, kEngineRouteKind, nullptr, nullptr,
                                   nullptr);
        host::Point3d start = joined, end = state.heldCornerPoint;
        const bool relay = state.endSymbolState == 0;
        (void)RelayKeepingRouteSigns(last, [&] {
            return !relay || RuleComn_rootPoint(last, start, end, true) == 0;
        });
    }
    state.active = &WiringDrag_NextPoint;
    (void)WiringDrag_NextPoint(drag, route, palette, 0);
    int& cancel = tarvo::wiring::FollowUpCancelState();
    const int before = cancel;
    cancel = 0;
    state.endingAtEquipment = true;
    FinishWiringRoute(drag, route, palette);
    state.endingAtEquipment = false;
    if (cancel == 0)
        cancel = before;
    return WiringDrag_NextPoint(drag, route, palette, accepted);
}

void WiringDrag_StepBack(dragdata& drag, CWiringView& palette)
{
    auto& made = palette.m_madeIds;
    if (made.empty() || GetWiringPartKind(made.back()) != 1)
        return;
    host::Point3d kept = InsertionPoint(made.back(), drag.point);
    const auto erase = [&](host::ObjectId id) {
        kept = InsertionPoint(id, kept);
        KxceComn_RehideRoutes(id);
        (void)RuleComn_eraseAll(id);
        std::erase(made, id);
        std::erase(palette.m_ids, id);
    };
    erase(made.back());
    while (!palette.m_ids.empty() && GetWiringPartKind(palette.m_ids.back()) != 1 &&
           GetWiringPartKind(palette.m_ids.back()) != 0)
        erase(palette.m_ids.back());
    if (!palette.m_ids.empty() && GetWiringPartKind(palette.m_ids.back()) == 1) {
        const host::ObjectId last = palette.m_ids.back();
        host::Point3d a, b;
        if (RuleComn_rootPoint(last, a, b, false) == 0) {
            // The end nearer the kept point moves to it.
            const host::Point3d moved = a.DistanceTo(kept) < b.DistanceTo(kept) ? a : b;
            const host::ObjectId merged =
                RuleComn_rootMerge(&MergeWiringPiece, last, moved, kept, 1, kEngineRouteKind);
            if (!merged.IsNull()) {
                std::replace(palette.m_ids.begin(), palette.m_ids.end(), last, merged);
                std::replace(made.begin(), made.end(), last, merged);
            }
        }
    }
    if (drag.drag == nullptr)
        return;
    drag.drag->RemoveAll(0);
    if (!palette.m_ids.empty())
        (void)WiringDrag_AddCornerArcPreview(drag, palette);
    (void)WiringDrag_AddRubberLine(kept, kept, drag, palette);
    drag.drag->SetBasePoint(kept);
}

host::Line* WiringDrag_AddRubberLine(const host::Point3d& start, const host::Point3d& end,
                                     dragdata& drag, const CWiringView& palette)
{
    if (drag.drag == nullptr)
        return nullptr;
    auto line = std::make_unique<host::Line>(start, end);
    line->SetDatabaseDefaults();
    const std::wstring tag = host::Format(L"RT %s", palette.m_strSpecCsv);
    host::Line* raw = line.get();
    if (drag.drag->Append(raw, tag.c_str(), 1) == 0)
        return nullptr;
    (void)line.release();
    return raw;
}

host::Arc* WiringDrag_AddCornerArcPreview(dragdata& drag, const CWiringView& palette)
{
    if (drag.drag == nullptr)
        return nullptr;
    auto arc = std::make_unique<host::Arc>();
    arc->SetDatabaseDefaults();
    const std::wstring tag = host::Format(L"RT %s", palette.m_strSpecCsv);
    host::Arc* raw = arc.get();
    if (drag.drag->Append(raw, tag.c_str(), 0) == 0)
        return nullptr;
    (void)arc.release();
    return raw;
}

host::Arc* WiringDrag_FindArc(const dragdata& drag, int* index)
{
    for (std::size_t i = 0; i < drag.entities.size(); ++i)
        if (auto* arc = dynamic_cast<host::Arc*>(drag.entities[i])) {
            if (index != nullptr)
                *index = static_cast<int>(i);
            return arc;
        }
    return nullptr;
}

host::Line* WiringDrag_FindRubberLine(const dragdata& drag)
{
    for (std::size_t i = drag.entities.size(); i-- > 0;) {
        auto* line = dynamic_cast<host::Line*>(drag.entities[i]);
        if (line == nullptr || drag.entityEnabled[i] == 0)
            continue;
        if (i < drag.entityTexts.size() && drag.entityTexts[i].starts_with(L"RB2"))
            continue;
        return line;
    }
    return nullptr;
}
