// Geometric and look-up operations of the duct route drag and the route commit.
#include "tarvo/duct/core/drag_commit_geometry.h"

#include "hostutil/drag/drag_angles.h"
#include "hostutil/xdata_core.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/curve_intersections.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_line_blocks.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/duct/core/angle_routines.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/plan_directions.h"
#include "tarvo/duct/core/route_legs.h"
#include "tarvo/duct/state/duct_palette_model.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

// A namespace of this file's own, so that its helpers meet no other file's in a unity batch.
namespace tarvo::duct::drag_commit_geometry {

// Directions and tolerances here are in degrees. Only a stored 3D rotation arrives in radians, and
// it is converted before it is compared.
constexpr double kHalfTurnDeg = 180.0;
using hostutil::drag::kFullTurnDeg;
constexpr double kRightAngleDeg = 90.0;
// Applies only just below a whole turn, so differences from 345 to 360 fold back to 15 to 0 and
// larger bends stay unfolded.
constexpr double kSlightBendDeg = 15.0;
constexpr double kPickToleranceDeg = 0.5;
// The lengths of the construction lines the crossings are found with.
constexpr double kCrossingReach = 100.0;
constexpr double kOffsetReach = 10.0;
constexpr int kSymbolClass = 2;     // class filters of the connection queries: RB
constexpr int kPieceClass = 1;      // RT
constexpr int kEquipmentClass = 5;  // KK
using kxcomn::route::kDuctRouteKind;
constexpr int kSlopeSymbolKind = 51;  // "RBSL"
constexpr int kKind9Symbol = 9;

// The result code is dropped, so a failed read shows up only as too few points. Callers must check
// the size before they index the list.
std::vector<host::Point3d> ConnectPoints(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

// Empty when the id cannot be opened as a block reference. Callers treat that differently: one
// falls back to a default point, the other gives up its search.
std::optional<host::Point3d> InsertionPointOf(host::ObjectId id)
{
    auto reference = host::OpenForRead<host::BlockReference>(id);
    if (!reference)
        return std::nullopt;
    return reference->Position();
}

// Turns a non-zero result code into an empty optional, so that a caller cannot mistake an unset
// point for a crossing.
std::optional<host::Point3d> Crossing(const host::Point3d& a, const host::Point3d& b,
                                      const host::Point3d& c, const host::Point3d& d)
{
    host::Point3d point;
    if (RootComn_IntersectionLineAndLine(a, b, c, d, point) != 0)
        return std::nullopt;
    return point;
}

double RadToDeg(double angleRad)
{
    // The record's angles are turned into degrees with this value of pi.
    return angleRad * kHalfTurnDeg / 3.141592653589793;
}

// Cut to whole thousandths of a degree.
long long Thousandths(double angleDeg)
{
    // The cast drops the fraction instead of rounding: 89.9996 becomes 89999, not 90000. The
    // results are then compared exactly as integers.
    return static_cast<long long>(angleDeg * 1000.0);
}

// The end points and rounded direction of a route piece of the route, read from its end.
struct RoutePieceEnds {
    host::Point3d start;
    host::Point3d end;
    // Position in the route list, which the line alignment hands back to its caller.
    int index = 0;
    // Rounded on reading, so that directions can be compared with plain equality.
    double directionDeg = 0.0;
};

// Walks the route backwards, so element 0 is the piece nearest the end and element 1 the one
// before it. Other parts in between are stepped over, and the result can be shorter than wanted.
std::vector<RoutePieceEnds> LastRoutePieces(const host::ObjectIdList& route, std::size_t wanted)
{
    std::vector<RoutePieceEnds> found;
    // The test comes before the decrement, so index 0 is still visited and an empty route never
    // enters the body. A route of three parts is read as 2, 1, 0.
    for (std::size_t i = route.size(); i-- > 0 && found.size() < wanted;) {
        if (!tarvo::duct::PartNameOf(route[i]).starts_with(L"RT"))
            continue;
        RoutePieceEnds piece;
        // A piece whose ends cannot be read does not count towards wanted; the walk goes on to an
        // earlier one.
        if (RuleComn_rootPoint(route[i], piece.start, piece.end, false) != 0)
            continue;
        piece.index = static_cast<int>(i);
        piece.directionDeg = KxComn_C4O5I(tarvo::duct::DirectionFrom(piece.start, piece.end));
        found.push_back(piece);
    }
    return found;
}

bool IsSlopeOrKind9Symbol(host::ObjectId id)
{
    const int kind = DuctCore_GetPartKindDetail(id);
    return kind == kSlopeSymbolKind || kind == kKind9Symbol;
}

}  // namespace tarvo::duct::drag_commit_geometry

namespace commit_ops = tarvo::duct::drag_commit_geometry;

double DuctCore_GetTurnDeviation(const host::Point3d& p1, const host::Point3d& p2,
                                 const host::Point3d& p3)
{
    // Both directions are measured from p2, so the one to p1 is turned by half a turn to get the
    // direction of travel.
    double incomingDeg =
        KxComn_C4O5I(tarvo::duct::DirectionFrom(p2, p1)) + commit_ops::kHalfTurnDeg;  // p1 to p2
    // The sum stays below two whole turns, so one subtraction brings it back into range.
    if (incomingDeg >= commit_ops::kFullTurnDeg)
        incomingDeg -= commit_ops::kFullTurnDeg;
    const double outgoingDeg = KxComn_C4O5I(tarvo::duct::DirectionFrom(p2, p3));
    const double difference = std::fabs(outgoingDeg - incomingDeg);
    // Catches small bends across the zero direction: arriving at 350 and leaving at 5 differ by
    // 345, which folds to 15. Arriving at 0 and leaving at 270 stays 270, so callers must accept
    // both 90 and 270 as a right angle.
    if (difference >= commit_ops::kFullTurnDeg - commit_ops::kSlightBendDeg &&
        difference <= commit_ops::kFullTurnDeg)
        return commit_ops::kFullTurnDeg - difference;
    return difference;
}

host::Point3d DuctCore_PickPointByAngle(double angleDeg, const host::Point3d& base,
                                        const std::vector<host::Point3d>& points)
{
    host::Point3d result = base;
    host::Point3d best = base;
    // Larger than the gap between any two directions below 360, so the first point always replaces
    // base as the best so far.
    double bestDifference = 2 * commit_ops::kFullTurnDeg;
    const double wanted = angleDeg + commit_ops::kFullTurnDeg;
    for (const host::Point3d& point : points) {
        const double direction = KXComn_AngleAptitude(tarvo::duct::DirectionFrom(base, point)) +
                                 commit_ops::kFullTurnDeg;
        // The gap is not wrapped: with 359 wanted, a point at 1 is 358 away and loses to a point
        // at 200, which is 159 away.
        const double difference = std::fabs(wanted - direction);
        if (difference < bestDifference) {
            best = point;
            bestDifference = difference;
        }
        // A hit ends the search at once, even if a later point lies closer to the wanted angle.
        // List order therefore matters.
        if (direction >= wanted - commit_ops::kPickToleranceDeg &&
            direction <= wanted + commit_ops::kPickToleranceDeg) {
            result = point;
            break;
        }
    }
    // An unchanged result means that no point was within the tolerance, so the nearest one is
    // taken. For an empty list that is still base.
    if (result.x == base.x && result.y == base.y && result.z == base.z)
        result = best;
    return result;
}

void DuctCore_ProjectToFartherPiece(host::ObjectId block, host::ObjectId piece1,
                                    host::ObjectId piece2, host::Point3d& a, host::Point3d& b)
{
    const host::Point3d insertion = commit_ops::InsertionPointOf(block).value_or(host::Point3d());
    // Set before any check, so each early return below leaves b equal to a.
    a = b = insertion;
    const std::vector<host::Point3d> first = commit_ops::ConnectPoints(piece1);
    const std::vector<host::Point3d> second = commit_ops::ConnectPoints(piece2);
    if (first.size() < 2 || second.size() < 2)
        return;
    // Both crossings are taken on this one line, square to piece 1, so their distances from the
    // insertion point can be compared directly.
    const double acrossDeg =
        KXComn_AngleAptitude(DuctCore_GetRouteAngle(piece1) + commit_ops::kRightAngleDeg);
    host::Point3d across =
        tarvo::duct::PointAlong(insertion, commit_ops::kCrossingReach, acrossDeg);
    across.z = 0.0;
    const auto onFirst = commit_ops::Crossing(insertion, across, first[0], first[1]);     // O
    const auto onSecond = commit_ops::Crossing(insertion, across, second[0], second[1]);  // R
    if (!onFirst || !onSecond)
        return;
    const double toFirst = insertion.DistanceTo(*onFirst);
    const double toSecond = insertion.DistanceTo(*onSecond);
    // Crossings found along a turned construction line carry rounding noise: distances that
    // differ by less than this count as equal.
    constexpr double kSameDistance = 1e-9;
    // On a tie neither piece is farther, and b stays at the insertion point.
    if (std::fabs(toFirst - toSecond) <= kSameDistance)
        return;
    // With crossings 2 and 5 away, b becomes the one at 5.
    b = toFirst < toSecond ? *onSecond : *onFirst;
}

void DuctCore_GetOffsetToConnectPoint(host::ObjectId part, const host::Point3d& a,
                                      const host::Point3d& b, host::Vector3d& offset)
{
    // Cleared first, so that a part without connection points or a failed crossing yields no
    // movement.
    offset = host::Vector3d();
    const std::vector<host::Point3d> points = commit_ops::ConnectPoints(part);
    if (points.empty())
        return;
    host::Point3d target = points[0];  // P
    if (points.size() > 1 && a.DistanceTo(points[1]) > a.DistanceTo(points[0]))
        target = points[1];
    // Second point of a line through the target, square to a-b. For a-b along the x axis and a
    // target at (6, 3), the foot is (6, 0) and the offset (0, 3).
    const host::Point3d across = tarvo::duct::PointAlong(
        target, commit_ops::kOffsetReach,
        tarvo::duct::DirectionFrom(a, b) + commit_ops::kRightAngleDeg);  // Q
    if (const auto foot = commit_ops::Crossing(a, b, target, across))    // X
        offset = target - *foot;
}

int DuctCore_AlignLineToRouteEnd(host::ObjectId part, const host::ObjectIdList& route,
                                 const tarvo::duct::DuctPaletteModel* palette, host::Line& line,
                                 host::Point3d& start, host::Point3d& end)
{
    if (palette == nullptr || route.empty() ||
        !host::EqualCaseless(tarvo::duct::ShownDivision(*palette),
                             tarvo::LoadText(tarvo::res::kRectangularDuct)))
        return 0;
    const std::vector<host::Point3d> axis = commit_ops::ConnectPoints(part);
    // A part with fewer than two connection points is treated as lying along direction 0.
    const double axisDeg =
        axis.size() < 2 ? 0.0 : KxComn_C4O5I(tarvo::duct::DirectionFrom(axis[0], axis[1]));
    // An axis has no sense of travel: one at 30 must also match a piece running at 210.
    const double reverseDeg = KXComn_AngleAptitude(axisDeg + commit_ops::kHalfTurnDeg);
    const std::vector<commit_ops::RoutePieceEnds> pieces = commit_ops::LastRoutePieces(route, 2);
    if (pieces.empty())
        return 0;
    // Exact equality is enough only because both sides were rounded the same way; unrounded
    // directions would hardly ever match.
    const auto alongAxis = [&](double directionDeg) {
        return axisDeg == directionDeg || reverseDeg == directionDeg;
    };
    // The last piece is used unless the part lines up with the piece before it instead.
    const commit_ops::RoutePieceEnds& used =
        pieces.size() > 1 && !alongAxis(pieces[0].directionDeg) && alongAxis(pieces[1].directionDeg)
            ? pieces[1]
            : pieces[0];
    host::Vector3d offset;
    // The connection point comes from the last part of the route, whatever its kind, while the
    // chosen piece supplies only the line it is measured from.
    DuctCore_GetOffsetToConnectPoint(route.back(), used.start, used.end, offset);
    (void)line.SetStart(line.Start() + offset);
    (void)line.SetEnd(line.End() + offset);
    // Read back from the line, so that the outputs agree with what it holds after the move.
    start = line.Start();
    end = line.End();
    return used.index;
}

int DuctCore_FindCollinearConnectPoint(host::ObjectId part, const host::Point3d& a,
                                       const host::Point3d& b, host::Point3d& point)
{
    // Thousandths of a degree, the unit of the directions compared below.
    constexpr long long kQuarter = 90000;
    constexpr long long kTurn = 360000;
    const long long lineDirection = commit_ops::Thousandths(tarvo::duct::DirectionFrom(a, b));
    // Candidates are tried in the part's own order and the first match wins. Without a match,
    // point keeps its old value.
    for (const host::Point3d& candidate : commit_ops::ConnectPoints(part)) {
        // The side test: a quarter on the line's own direction, three quarters on its opposite.
        long long side = kQuarter - lineDirection +
                         commit_ops::Thousandths(tarvo::duct::DirectionFrom(a, candidate));
        side = ((side % kTurn) + kTurn) % kTurn;
        if (side == kQuarter || side == 3 * kQuarter) {
            point = candidate;
            return 0;
        }
    }
    return -1;
}

int DuctCore_CompareRotation3D(host::ObjectId part, double& partDeg, double& paletteDeg,
                               double& differenceDeg, host::Point3d& point, int& flag)
{
    // Of point only x is an output; y and z keep what the caller had in them.
    partDeg = paletteDeg = differenceDeg = 0.0;
    point.x = 0.0;
    flag = 0;
    tarvo::duct::DuctPaletteModel* palette = tarvo::duct::CurrentDuctPalette();
    if (palette == nullptr)
        return 0;
    // A reference into the palette: the record is replaced even when the comparison then returns
    // 0.
    double& recordedRad = palette->m_stored3dRotation[1];
    const double currentRad = palette->m_stored3dRotation[0];
    recordedRad = 0.0;

    host::StringList rotation;
    double partAngle = 0.0;    // q
    double partRounded = 0.0;  // b
    if (hostutil::ReadXDataStrings(part, L"KX_ROTATE3D", rotation) == hostutil::XDataRead::Found &&
        !rotation.empty()) {
        recordedRad = host::WtoF(rotation.front());
        partAngle = commit_ops::RadToDeg(recordedRad);
        // The rounded copy serves the tests for zero and equality; the unrounded angle is what
        // gets subtracted and reported.
        partRounded = DuctCore_Round3(partAngle);
    }
    double paletteAngle = 0.0;    // r
    double paletteRounded = 0.0;  // c
    if (currentRad != 0.0) {
        paletteAngle = commit_ops::RadToDeg(currentRad);
        paletteRounded = DuctCore_Round3(paletteAngle);
    }
    // A rotation that rounds to zero counts as none.
    if (partRounded == 0.0 && paletteRounded == 0.0)
        return 0;
    // Returns before the angles are handed out, so two equal rotations leave partDeg and
    // paletteDeg at 0.
    if (partRounded != 0.0 && paletteRounded == partRounded)
        return 0;

    partDeg = partAngle;
    paletteDeg = paletteAngle;
    double turnDeg = 0.0;  // e
    int result = 0;
    if (paletteRounded != 0.0) {
        // Palette 30 and part 80 give 310, which folds to a difference of -50 and a turn of 50,
        // with result 2 and flag 0. Palette 270 and no part rotation give -90 and 90, with result
        // 1 and flag 180.
        const double difference = KXComn_AngleAptitude(paletteAngle - partAngle);
        const bool folded = difference >= commit_ops::kHalfTurnDeg;
        differenceDeg = folded ? difference - commit_ops::kFullTurnDeg : difference;
        turnDeg = folded ? commit_ops::kFullTurnDeg - difference : difference;
        result = partRounded == 0.0 ? 1 : 2;
        flag = result == 1 && folded ? static_cast<int>(commit_ops::kHalfTurnDeg) : 0;
    } else {
        // Turning back to zero: a part at 90 gives 270, so the turn is 90 with result 3 and flag
        // 0. A part at 300 gives 60, with result 4 and flag 180. The signed difference stays 0
        // here.
        const double back = KXComn_AngleAptitude(-partAngle);
        const bool farTurn = back >= commit_ops::kHalfTurnDeg;
        turnDeg = farTurn ? commit_ops::kFullTurnDeg - back : back;
        result = farTurn ? 3 : 4;
        flag = farTurn ? 0 : static_cast<int>(commit_ops::kHalfTurnDeg);
    }
    // The turn is between 0 and 180 at this point; its sign is carried only by differenceDeg,
    // result and flag.
    point.x = DuctCore_StepAngleInto90(turnDeg);
    return result;
}

void DuctCore_FindEquipmentAtSymbol(host::ObjectId route, host::ObjectId part,
                                    const host::Point3d& point, host::ObjectIdList& out, int& count)
{
    host::ObjectIdList symbols;
    int symbolCount = 0;
    if (RootComn_GetConnectBlock5(route, part, point, symbols, &symbolCount,
                                  commit_ops::kSymbolClass, 0) != 0)
        return;
    for (host::ObjectId symbol : symbols) {
        // A fresh local list for each symbol, so that a query without a usable result leaves the
        // caller's list untouched.
        host::ObjectIdList equipment;
        int equipmentCount = 0;
        if (RootComn_GetConnectBlock3(route, symbol, equipment, &equipmentCount,
                                      commit_ops::kEquipmentClass, 0) != 0 ||
            equipment.empty())
            continue;
        out = equipment;
        count = static_cast<int>(equipment.size());
        return;
    }
}

bool DuctCore_FindPieceBeyondSymbol(int firstIndex, int secondIndex, const host::Point3d& point,
                                    const host::ObjectIdList& first,
                                    const host::ObjectIdList& second, host::ObjectId& out)
{
    out = host::ObjectId();
    // The sign is tested before the cast, since a negative index would turn into a huge unsigned
    // one.
    const auto valid = [](int index, const host::ObjectIdList& ids) {
        return index >= 0 && static_cast<std::size_t>(index) < ids.size();
    };
    if (!valid(firstIndex, first) || !valid(secondIndex, second))
        return false;
    const host::ObjectId route = first[static_cast<std::size_t>(firstIndex)];
    const host::ObjectId start = second[static_cast<std::size_t>(secondIndex)];
    // The starting symbol serves only as a gate. The search itself begins from the point and the
    // route group.
    if (!commit_ops::IsSlopeOrKind9Symbol(start))
        return false;
    host::ObjectIdList symbols;
    int symbolCount = 0;
    // No part is left out: the symbol the search starts from may itself be the one at point.
    (void)RootComn_GetConnectBlock5(route, host::ObjectId(), point, symbols, &symbolCount,
                                    commit_ops::kSymbolClass, commit_ops::kDuctRouteKind);
    // The first symbol of the right kind decides: if its far end or a piece there cannot be found,
    // the search fails and later symbols are not tried.
    for (host::ObjectId symbol : symbols) {
        if (!commit_ops::IsSlopeOrKind9Symbol(symbol))
            continue;
        const auto insertion = commit_ops::InsertionPointOf(symbol);
        host::Point3d farEnd;
        if (!insertion || KxceComn_GetFarthestConnectPoint(symbol, *insertion, farEnd,
                                                           KXCONECT_LAYER.c_str()) != 0)
            return false;
        // The piece is looked up at the symbol's far end, with the symbol itself left out of the
        // query.
        host::ObjectIdList pieces;
        int pieceCount = 0;
        (void)RootComn_GetConnectBlock5(route, symbol, farEnd, pieces, &pieceCount,
                                        commit_ops::kPieceClass, commit_ops::kDuctRouteKind);
        if (pieces.empty())
            return false;
        out = pieces.front();
        return true;
    }
    return false;
}
