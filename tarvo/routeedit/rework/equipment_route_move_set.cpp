// The walk that builds the move set of the equipment move along a route.
#include "tarvo/routeedit/rework/equipment_route_move_set.h"

#include "tarvo/common/routines/part_reads.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/part_queries.h"

#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_groups.h"

#include "host/editor/command_line.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace tarvo::routeedit {
namespace {

// Finds what has to move with the equipment by walking outward from each of its connection points
// over the members of the given groups. A piece along the move ends the walk as a stretched piece;
// a piece across it is shifted, and the walk goes on to the symbols at its far end and at most one
// stretched piece beyond them. Links between pieces and parts are indices into the part list, so
// records are appended in a strict order and not rearranged. The move direction in EquipmentMove()
// must be set before the build starts. A refused walk leaves the records made so far in the set.
constexpr int kPieceClass = 1;
constexpr int kSymbolClass = 2;
// Serves both as the lowest parts type accepted as a symbol and as the kind written into a
// symbol's record.
constexpr int kFirstSymbolKind = 2;
constexpr double kStackedTolerance = 0.1;

// The candidates touching the part at the point, of the class (1 route pieces, 2 symbols).
host::ObjectIdList TouchingAt(const host::ObjectIdList& candidates, host::ObjectId part,
                              const host::Point3d& point, int partClass)
{
    host::ObjectIdList out;
    int count = 0;
    (void)RootComn_GetConnectBlock7(candidates, part, point, out, &count, partClass, 0);
    return out;
}

// The route pieces among the candidates touching the part at any of its connection points.
host::ObjectIdList PiecesTouching(const host::ObjectIdList& candidates, host::ObjectId part)
{
    host::ObjectIdList out;
    (void)RootComn_GetConnectBlock4(candidates, part, out, kPieceClass, 0);
    return out;
}

bool Holds(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

host::Point3d MoveFlat(const host::Point3d& p)
{
    return {p.x, p.y, 0.0};
}

std::optional<double> DirectionOf(host::ObjectId piece)
{
    // No value comes back when the angle cannot be read. The build skips such a piece, while the
    // walk refuses the move over one found beyond a symbol.
    double angle = 0.0;
    if (!PartAngleFromConnectPoints(piece, angle))
        return std::nullopt;
    return angle;
}

// The connection point of the part at the point: its index, -1 when none lies there.
int PointNumberAt(host::ObjectId part, const host::Point3d& at)
{
    const std::vector<host::Point3d> points = ConnectPointsOfPart(part);
    // The nearest point in plan wins, however far away it lies, and a tie keeps the lower index.
    // The result is -1 just when the part has no connection points.
    int best = -1;
    double nearest = 0.0;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const double distance = MoveFlat(points[i]).DistanceTo(MoveFlat(at));
        if (best < 0 || distance < nearest) {
            best = static_cast<int>(i);
            nearest = distance;
        }
    }
    return best;
}

MovedPartRecord MakePartRecord(EquipmentMoveSet& set, host::ObjectId part, int chain, int kind,
                               const host::Point3d& equipmentOrigin)
{
    MovedPartRecord record;
    record.chain = chain;
    // Parts and pieces draw from the same counter, so the serials show the order in which records
    // were made across both lists.
    record.serial = set.nextSerial++;
    record.kind = kind;
    record.part = part;
    record.points = ConnectPointsOfPart(part);
    record.pointsBefore = record.points;
    record.pointCount = static_cast<int>(record.points.size());
    // The equipment is the reference itself, so its offset stays at the default.
    if (kind != 0) {
        const host::Point3d at = InsertionPointOf(part);
        record.offset = {at.x - equipmentOrigin.x, at.y - equipmentOrigin.y, 0.0};
    }
    return record;
}

MovedPieceRecord MakePieceRecord(EquipmentMoveSet& set, host::ObjectId piece, int chain,
                                 const std::vector<host::Point3d>& points)
{
    // Mode, near end and links keep their defaults here; the callers fill them in once the
    // direction of the piece is known.
    MovedPieceRecord record;
    record.chain = chain;
    record.serial = set.nextSerial++;
    record.piece = piece;
    if (!points.empty())
        record.point0 = points[0];
    if (points.size() > 1)
        record.point1 = points[1];
    return record;
}

// 1 when point0 lies nearer to the point than point1, else 2; 1 for a single connection point,
// 0 for none.
int NearEndTo(const std::vector<host::Point3d>& points, const host::Point3d& to)
{
    if (points.empty())
        return 0;
    if (points.size() == 1)
        return 1;
    // Equal distances count as the second end.
    return points[0].DistanceTo(to) < points[1].DistanceTo(to) ? 1 : 2;
}

void LinkEnd(MovedPieceRecord& record, int end, int partRecord, int point)
{
    // End 0, from a piece without connection points, sets no link.
    if (end == 1)
        record.linkA = {partRecord, point, 0};
    else if (end == 2)
        record.linkB = {partRecord, point, 1};
}

// A piece along the move found beyond a symbol: stretched, its near end on the symbol's
// connection point nearest to it.
MovedPieceRecord StretchedBeyond(EquipmentMoveSet& set, host::ObjectId piece, int chain,
                                 host::ObjectId symbol, int symbolRecord,
                                 const host::Point3d& equipmentOrigin)
{
    const std::vector<host::Point3d> points = ConnectPointsOfPart(piece);
    // The symbol may not be in the part list yet: symbolRecord is the index it is going to get,
    // and the caller must append it at exactly that place.
    MovedPieceRecord record = MakePieceRecord(set, piece, chain, points);
    record.mode = kPieceStretched;
    record.nearEnd = NearEndTo(points, InsertionPointOf(symbol));
    if (record.nearEnd == 0)
        record.nearEnd = 2;
    // The middle of the piece picks the symbol's connection point that faces it. With symbol
    // points at x = 0 and x = 10 and a piece from 10 to 110, the middle is 60, so the point at 10,
    // index 1, is linked.
    const host::Point3d toward = points.size() < 2
                                     ? InsertionPointOf(piece)
                                     : host::Point3d{(record.point0.x + record.point1.x) / 2,
                                                     (record.point0.y + record.point1.y) / 2,
                                                     (record.point0.z + record.point1.z) / 2};
    LinkEnd(record, record.nearEnd, symbolRecord, PointNumberAt(symbol, toward));
    const host::Point3d at = InsertionPointOf(piece);
    record.offset = {at.x - equipmentOrigin.x, at.y - equipmentOrigin.y, at.z - equipmentOrigin.z};
    return record;
}

bool HasPartRecord(const EquipmentMoveSet& set, host::ObjectId part)
{
    return std::any_of(set.parts.begin(), set.parts.end(),
                       [&](const MovedPartRecord& record) { return record.part == part; });
}

// X and the symbols whose insertion point lies within 0.1 of X's: the symbols stacked on it.
host::ObjectIdList StackedOn(host::ObjectId x, const host::ObjectIdList& candidates)
{
    // X stands first in the stack, so the search for pieces beyond tries it before the symbols
    // lying on it.
    host::ObjectIdList stack{x};
    const host::Point3d at = InsertionPointOf(x);
    for (const host::ObjectId candidate : candidates)
        if (candidate != x && PipeComn_PgetPartsType(candidate) >= kFirstSymbolKind &&
            InsertionPointOf(candidate).DistanceTo(at) <= kStackedTolerance &&
            !Holds(stack, candidate))
            stack.push_back(candidate);
    return stack;
}

}  // namespace

EquipmentMoveValues& EquipmentMove()
{
    // One instance is shared by the walk, which reads the direction, and the move, which writes
    // the offset.
    static EquipmentMoveValues values;
    return values;
}

void ResetEquipmentRouteMove()
{
    EquipmentMove() = {};
}

int WholeDegrees(double angleDeg)
{
    // The remainder is taken twice because % keeps the sign in C++. So -90 gives 270, and 359.6
    // rounds to 360 and comes out as 0.
    const long whole = static_cast<long>(std::floor(angleDeg + 0.5));
    return static_cast<int>(((whole % 360) + 360) % 360);
}

bool RunsAlongMove(double pieceDeg, double moveDeg)
{
    // Both angles are compared as whole degrees without further tolerance. Move 30.4 matches
    // pieces at 30 and 210, but a piece at 30.6 rounds to 31 and counts as running across.
    const int piece = WholeDegrees(pieceDeg);
    return piece == WholeDegrees(moveDeg) || piece == WholeDegrees(moveDeg + 180.0);
}

int WalkMovedRoute(int walkMode, host::ObjectId piece, double pieceDeg,
                   const host::Point3d& arrival, int chain, int hangRecord, int hangPoint,
                   const host::ObjectIdList& candidates, const host::Point3d& equipmentOrigin,
                   EquipmentMoveSet& set)
{
    const std::vector<host::Point3d> points = ConnectPointsOfPart(piece);
    MovedPieceRecord record = MakePieceRecord(set, piece, chain, points);
    const int nearEnd = NearEndTo(points, arrival);
    // From the equipment the link goes to record 0, and the chain number doubles as the index of
    // its connection point.
    if (walkMode == 0)
        LinkEnd(record, nearEnd, 0, chain);
    else
        LinkEnd(record, nearEnd, hangRecord, hangPoint);
    // The far end of a stretched piece stays put, so nothing behind it has to move and the walk
    // stops here.
    if (RunsAlongMove(pieceDeg, EquipmentMove().directionDeg)) {
        record.mode = kPieceStretched;
        record.nearEnd = nearEnd;
        set.pieces.push_back(record);
        return 0;
    }
    record.mode = kPieceShifted;
    record.nearEnd = 0;
    // A piece without connection points has no far end to follow and is left out of the set.
    if (nearEnd == 0)
        return 0;
    const host::Point3d farEnd = nearEnd == 1 ? record.point1 : record.point0;
    const host::ObjectIdList symbols = TouchingAt(candidates, piece, farEnd, kSymbolClass);
    // With no symbol at the far end the piece is still shifted whole and this branch of the walk
    // ends.
    if (symbols.empty()) {
        set.pieces.push_back(record);
        return 0;
    }
    const host::ObjectId x = symbols.front();
    // X is not in the list yet. Its index is the current size, which holds because both branches
    // below append X before any other part. With just the equipment recorded, X becomes 1 and a
    // stacked symbol carrying the next piece becomes 2.
    const int xIndex = static_cast<int>(set.parts.size());
    LinkEnd(record, nearEnd == 1 ? 2 : 1, xIndex, PointNumberAt(x, farEnd));
    set.pieces.push_back(record);
    const host::ObjectIdList stack = StackedOn(x, candidates);
    MovedPartRecord xRecord = MakePartRecord(set, x, chain, kFirstSymbolKind, equipmentOrigin);

    host::ObjectIdList beyond;
    host::ObjectId foundThrough;
    for (const host::ObjectId member : stack) {
        for (const host::ObjectId other : PiecesTouching(candidates, member))
            if (other != piece && !Holds(beyond, other)) {
                beyond.push_back(other);
                foundThrough = member;
            }
    }
    for (const host::ObjectId other : beyond) {
        const std::optional<double> direction = DirectionOf(other);
        // A piece beyond the symbol can take up the move only by changing its length, so one at
        // another angle, or without a readable direction, refuses the whole move.
        if (!direction || !RunsAlongMove(*direction, EquipmentMove().directionDeg)) {
            host::Print(L"\r\n伸縮経路に角度の異なる経路あります。");
            return -1;
        }
    }
    // At most one stretched piece may hang on the stack. The angle test comes first, so with two
    // pieces and one of them askew the angle message is printed.
    if (beyond.size() >= 2) {
        host::Print(L"\r\n伸縮経路が同じ部品に複数繋がっています。");
        return -1;
    }
    if (!beyond.empty() && foundThrough == x) {
        set.pieces.push_back(
            StretchedBeyond(set, beyond.front(), chain, x, xIndex, equipmentOrigin));
        set.parts.push_back(std::move(xRecord));
    } else {
        set.parts.push_back(std::move(xRecord));
        if (!beyond.empty()) {
            // The piece hangs on a stacked symbol instead of X, so that symbol must take the very
            // next place after X for the link to hit it.
            const int throughIndex = static_cast<int>(set.parts.size());
            MovedPieceRecord stretched = StretchedBeyond(set, beyond.front(), chain, foundThrough,
                                                         throughIndex, equipmentOrigin);
            set.pieces.push_back(stretched);
            set.parts.push_back(
                MakePartRecord(set, foundThrough, chain, kFirstSymbolKind, equipmentOrigin));
        }
    }
    // The remaining stack members are recorded too, so that they travel with X; the test keeps a
    // member from being listed, and thus shifted, twice.
    for (const host::ObjectId member : stack)
        if (!HasPartRecord(set, member))
            set.parts.push_back(
                MakePartRecord(set, member, chain, kFirstSymbolKind, equipmentOrigin));
    return 0;
}

int BuildEquipmentMoveSet(host::ObjectId equipment, const host::ObjectIdList& groups,
                          EquipmentMoveSet& set)
{
    const std::vector<host::Point3d> points = ConnectPointsOfPart(equipment);
    const host::Point3d origin = InsertionPointOf(equipment);
    // Members of all groups are merged into one list, and a part belonging to several groups is
    // entered once.
    host::ObjectIdList candidates;
    for (const host::ObjectId group : groups) {
        host::ObjectIdList members;
        (void)RootComn_GetGroupMember(group, members);
        for (const host::ObjectId member : members)
            if (!Holds(candidates, member))
                candidates.push_back(member);
    }
    if (points.empty())
        return -1;
    // The equipment must be record 0: walks starting from it link to that index, and the move
    // takes its offset from the first record.
    set.parts.push_back(MakePartRecord(set, equipment, -1, 0, origin));
    for (std::size_t j = 0; j < points.size(); ++j) {
        const int chain = static_cast<int>(j);
        const host::ObjectIdList pieces = TouchingAt(candidates, equipment, points[j], kPieceClass);
        for (const host::ObjectId piece : pieces) {
            const std::optional<double> direction = DirectionOf(piece);
            if (!direction)
                continue;
            if (const int answer = WalkMovedRoute(0, piece, *direction, points[j], chain, 0, chain,
                                                  candidates, origin, set);
                answer != 0)
                return answer;
        }
        // Symbols are looked at only where no route piece touches this connection point, even if
        // the pieces there were skipped for want of a direction.
        if (!pieces.empty())
            continue;
        const host::ObjectIdList symbols =
            TouchingAt(candidates, equipment, points[j], kSymbolClass);
        for (const host::ObjectId symbol : symbols) {
            // A symbol reached earlier, for instance through another connection point, already has
            // its record and its pieces are not walked again.
            if (PipeComn_PgetPartsType(symbol) < kFirstSymbolKind || HasPartRecord(set, symbol))
                continue;
            // The index is kept rather than a reference, because the walks below append to the
            // same list and may move its storage.
            const int symbolIndex = static_cast<int>(set.parts.size());
            set.parts.push_back(MakePartRecord(set, symbol, chain, kFirstSymbolKind, origin));
            const std::vector<host::Point3d> symbolPoints = ConnectPointsOfPart(symbol);
            for (std::size_t k = 0; k < symbolPoints.size(); ++k) {
                const host::ObjectIdList beyond =
                    TouchingAt(candidates, symbol, symbolPoints[k], kPieceClass);
                for (const host::ObjectId piece : beyond) {
                    const std::optional<double> direction = DirectionOf(piece);
                    if (!direction)
                        continue;
                    // The piece hangs on the symbol's own point k, while the chain still names the
                    // equipment point from which the search began.
                    if (const int answer = WalkMovedRoute(2, piece, *direction, symbolPoints[k],
                                                          chain, symbolIndex, static_cast<int>(k),
                                                          candidates, origin, set);
                        answer != 0)
                        return answer;
                }
            }
        }
    }
    return 0;
}

void FreeEquipmentMoveSet(EquipmentMoveSet& set)
{
    // The serial counter is not reset, so a set filled again continues its numbering, and the
    // values in EquipmentMove() stay as they are.
    set.parts.clear();
    set.pieces.clear();
}

}  // namespace tarvo::routeedit
