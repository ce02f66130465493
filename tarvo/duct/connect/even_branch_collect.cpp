// Reading the branches of an even connection from the drawing.
#include "tarvo/duct/connect/even_branch_collect.h"

#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/duct/connect/stand_route_beyond.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_point_queries.h"
#include "tarvo/duct/rework/connect_filters.h"
#include "tarvo/common/routines/route_part_geometry.h"
#include "tarvo/duct/connect/even_conn_points.h"

#include "host/db/group.h"
#include "host/db/open.h"
#include "host/editor/command_line.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Finds the duct pieces that leave a piece of equipment and describes each as a record for an even
// connection. Collecting lists each branch piece followed by the parts between it and the port,
// and filtering relies on that order to drop a piece together with its parts. Making the records
// then takes each piece's free end, refuses a run into other equipment, and traces the route from
// there to a junction and a main piece. Records made earlier feed the later traces, so their order
// matters. The drawing is only read; lists and records belong to the caller.
constexpr double kCollectTolerance = 0.1;  // branch ends against the equipment's ports
// Used where the free end is looked up and where the trace tells the entry point of a part from
// its other points.
constexpr double kPointTolerance = 0.2;
using kxcomn::route::kEquipmentKind;
constexpr int kPieceKind = 1;
constexpr int kElbowKind = 2;
constexpr int kClassEquipment = 5;

using tarvo::wiring::ConnectPointsOfPart;

bool Near(const host::Point3d& a, const host::Point3d& b, double tolerance)
{
    return a.DistanceTo(b) <= tolerance;
}

bool NearAny(const host::Point3d& p, const std::vector<host::Point3d>& points, double tolerance)
{
    return std::any_of(points.begin(), points.end(),
                       [&](const host::Point3d& q) { return Near(p, q, tolerance); });
}

host::ObjectIdList EvenGroupsOf(host::ObjectId id)
{
    host::ObjectIdList groups;
    (void)KxceComn_GetObjectGroups(id, groups, false);
    return groups;
}

host::ObjectIdList EvenMembersOf(host::ObjectId group)
{
    // A group that cannot be opened counts as empty, so callers simply pass over it.
    auto opened = host::OpenForRead<host::Group>(group);
    return opened ? opened->AllEntityIds() : host::ObjectIdList{};
}

host::ObjectIdList ConnectedAt(host::ObjectId group, host::ObjectId part, const host::Point3d& at,
                               int partClass, int routeKind)
{
    host::ObjectIdList out;
    (void)RootComn_GetConnectBlock5(group, part, at, out, nullptr, partClass, routeKind);
    // The part asked about is taken out of its own result. Callers often use the first entry, and
    // would otherwise step from a part back onto itself.
    out.erase(std::remove(out.begin(), out.end(), part), out.end());
    return out;
}

bool IsDuctPiece(host::ObjectId id)
{
    int kind = 0;
    int second = 0;
    return KxceComn_GetRouteKind(id, kind, second) == 0 && kind == tarvo::duct::kDuctRouteKind &&
           DuctCore_GetPartKind(id) == kPieceKind;
}

// The part's parts reaching the equipment's port: those sitting at the insertion point of the
// first symbol connected to the piece's end nearest the equipment, when that point is a port.
bool PartsAtPort(host::ObjectId group, host::ObjectId piece, const std::vector<host::Point3d>& ends,
                 const host::Point3d& insertion, const std::vector<host::Point3d>& ports,
                 host::ObjectIdList& parts)
{
    // The ends must not be empty, since the iterator found is dereferenced below; the collecting
    // loop checks this before it calls.
    const auto nearest =
        std::min_element(ends.begin(), ends.end(), [&](const auto& a, const auto& b) {
            return a.DistanceTo(insertion) < b.DistanceTo(insertion);
        });
    const host::ObjectIdList symbols = ConnectedAt(
        group, piece, *nearest, tarvo::duct::kFittingClass, tarvo::duct::kDuctRouteKind);
    if (symbols.empty())
        return false;
    const auto at = tarvo::wiring::InsertionPointOfPart(symbols.front());
    // Only the first symbol is examined. parts is filled just when its insertion point lies on a
    // port, so a false return leaves the list as it was.
    if (!at || !NearAny(*at, ports, kCollectTolerance))
        return false;
    DuctCore_CollectPartsAtPoint(group, *at, parts);
    return true;
}

// A stand symbol met from the side turns the branch at its insertion point, when the symbol
// lies along the branch: its connection point farthest from that point in the branch's direction
// or the opposite one, within a degree.
std::optional<host::Point3d> StandTurnPoint(host::ObjectId stand, int branchDirection)
{
    const auto origin = tarvo::wiring::InsertionPointOfPart(stand);
    if (!origin)
        return std::nullopt;
    const auto far = tarvo::wiring::FarthestConnectPointOf(stand, *origin);
    if (!far)
        return std::nullopt;
    // Taking the remainder by 180 makes both senses of the line equal: directions 270 and 90 give
    // 0 and pass. A gap of 359 gives 179, which is why the upper end is accepted too; 45 against 0
    // is refused.
    const int gap = std::abs(tarvo::duct::WholeDirectionDeg(*origin, *far) - branchDirection) % 180;
    if (gap <= 1 || gap >= 179)
        return origin;
    return std::nullopt;
}

}  // namespace

namespace tarvo::duct {

// Rounds to the nearest whole degree. The remainder comes after the rounding, so 359.6 becomes 360
// and then 0 and never comes out as 360.
int WholeDirectionDeg(const host::Point3d& from, const host::Point3d& to)
{
    const double deg = RootComn_Get2PointAngle(to, from);
    return static_cast<int>(std::floor(deg + 0.5)) % 360;
}

}  // namespace tarvo::duct

bool DuctCore_GetBranchFreeEnd(host::ObjectId equipment, host::ObjectId piece,
                               host::Point3d& freeEnd, unsigned* endIndex)
{
    const auto ports = ConnectPointsOfPart(equipment);
    const auto ends = ConnectPointsOfPart(piece);
    // Two ends are needed to name one of them free. On false, neither freeEnd nor endIndex has
    // been touched.
    if (ends.size() < 2)
        return false;
    unsigned atEquipment = 0;
    bool matched = false;
    // The first port that touches an end decides, with end 0 tested before end 1. Points beyond
    // the first two are not looked at.
    for (const host::Point3d& port : ports) {
        if (Near(port, ends[0], kPointTolerance)) {
            atEquipment = 0;
            matched = true;
            break;
        }
        if (Near(port, ends[1], kPointTolerance)) {
            atEquipment = 1;
            matched = true;
            break;
        }
    }
    // No end lies on a port when fittings sit between the piece and the equipment. The end nearer
    // the insertion point is then taken as the equipment's end; on a tie that is end 0.
    if (!matched) {
        const host::Point3d origin =
            tarvo::wiring::InsertionPointOfPart(equipment).value_or(host::Point3d::kOrigin);
        atEquipment = origin.DistanceTo(ends[0]) <= origin.DistanceTo(ends[1]) ? 0 : 1;
    }
    // The index is 0 or 1, so 1 - atEquipment is the opposite end. endIndex reports the end at the
    // equipment, not the free one.
    freeEnd = ends[1 - atEquipment];
    if (endIndex != nullptr)
        *endIndex = atEquipment;
    return true;
}

bool DuctCore_FindEquipmentAtPoint(host::ObjectId piece, const host::Point3d& point,
                                   host::ObjectId& equipment)
{
    host::ObjectIdList found;
    for (const host::ObjectId group : EvenGroupsOf(piece)) {
        host::ObjectIdList direct;
        for (const host::ObjectId part : ConnectedAt(group, piece, point, kClassEquipment, 0))
            if (DuctCore_GetPartKind(part) == kEquipmentKind)
                direct.push_back(part);
        // The search beyond the point runs only for a group with no equipment directly there, so a
        // direct hit has precedence within its group.
        if (direct.empty())
            (void)DuctCore_FindPartBeyond(group, piece, point, direct);
        found.insert(found.end(), direct.begin(), direct.end());
    }
    if (found.empty())
        return false;
    // Several finds are not reported as such; the first one, in group order, is used.
    equipment = found.front();
    return true;
}

bool DuctCore_CollectEquipmentBranches(host::ObjectId equipment, host::ObjectId leaveOut,
                                       host::ObjectIdList& branches)
{
    const auto ports = ConnectPointsOfPart(equipment);
    const host::Point3d insertion =
        tarvo::wiring::InsertionPointOfPart(equipment).value_or(host::Point3d::kOrigin);
    const host::ObjectIdList groups = EvenGroupsOf(equipment);
    // False means that the equipment is in no group. Groups without a suitable piece still give
    // true, with no branch added.
    if (groups.empty())
        return false;
    for (const host::ObjectId group : groups) {
        for (const host::ObjectId member : EvenMembersOf(group)) {
            if (member == leaveOut || !IsDuctPiece(member))
                continue;
            const auto ends = ConnectPointsOfPart(member);
            if (ends.empty())
                continue;
            host::ObjectIdList parts;
            const bool direct = std::any_of(ends.begin(), ends.end(), [&](const auto& end) {
                return NearAny(end, ports, kCollectTolerance);
            });
            // A piece touching a port needs no search for parts, so its list stays empty.
            // Otherwise the parts at the port are what qualifies it.
            if (!direct && !PartsAtPort(group, member, ends, insertion, ports, parts))
                continue;
            // A piece that belongs to two of the equipment's groups is met twice but listed once,
            // and its parts are not added again.
            if (std::find(branches.begin(), branches.end(), member) != branches.end())
                continue;
            // The piece goes in ahead of its parts. DuctCore_FilterEvenBranches walks the list
            // from the end and assigns the parts it meets to the next piece in front of them.
            branches.push_back(member);
            branches.insert(branches.end(), parts.begin(), parts.end());
        }
    }
    return true;
}

void DuctCore_FilterEvenBranches(host::ObjectId equipment, host::ObjectIdList& branches,
                                 int directionDeg, const tarvo::wiring::SideLine& side)
{
    const host::Point3d insertion =
        tarvo::wiring::InsertionPointOfPart(equipment).value_or(host::Point3d::kOrigin);
    // Entries are only marked during the walk and removed afterwards, so the indices held in
    // pending stay valid.
    std::vector<bool> removed(branches.size(), false);
    std::vector<std::size_t> pending;  // parts met since the last piece, nearest the end first
    // The test comes before the decrement, so the unsigned index runs down to 0 without wrapping
    // and an empty list gives no pass.
    for (std::size_t i = branches.size(); i-- > 0;) {
        if (DuctCore_GetPartKind(branches[i]) != kPieceKind) {
            pending.push_back(i);
            continue;
        }
        auto ends = ConnectPointsOfPart(branches[i]);
        // A piece without exactly two connection points is dropped, along with its parts.
        bool keep = ends.size() == 2;
        if (keep && !pending.empty()) {
            // The parts at the port stand in for the piece's end there.
            if (const auto at = tarvo::wiring::InsertionPointOfPart(branches[pending.front()])) {
                const std::size_t nearer =
                    at->DistanceTo(ends[0]) <= at->DistanceTo(ends[1]) ? 0 : 1;
                ends[nearer] = *at;
            }
        }
        // The direction is taken after the end was replaced, so an offset made by the parts at the
        // port counts in the parallel test.
        if (keep)
            keep = tarvo::duct::IsParallelForEvenConnect(
                directionDeg, tarvo::duct::WholeDirectionDeg(ends[0], ends[1]));
        if (keep) {
            // The branch line is carried to the equipment's axis before it is tested, and only a
            // branch that meets the side line is kept. The crossing point itself is not used.
            const auto moved = EvenConn_ExtendToEquipmentAxis(insertion, ends[0], ends[1]);
            host::Point3d crossing;
            keep =
                IntersectSegmentsFlat(moved[0], moved[1], side.start, side.end, crossing, 0) == 0;
        }
        if (!keep) {
            removed[i] = true;
            for (const std::size_t p : pending)
                removed[p] = true;
        }
        // Cleared after kept and dropped pieces alike; otherwise the parts of this piece would be
        // charged to the next one.
        pending.clear();
    }
    host::ObjectIdList kept;
    for (std::size_t i = 0; i < branches.size(); ++i)
        if (!removed[i])
            kept.push_back(branches[i]);
    branches.swap(kept);
}

bool DuctCore_TraceBranchToRoute(const ConnectRecordVector& records, host::ObjectId equipment,
                                 host::ObjectId piece, const host::Point3d& point, double& length,
                                 host::ObjectId& junction, host::ObjectId& mainPiece)
{
    // The piece's own groups are searched first, then those of the equipment that are not yet
    // listed, so no group is searched twice.
    host::ObjectIdList groups = EvenGroupsOf(piece);
    for (const host::ObjectId group : EvenGroupsOf(equipment))
        if (std::find(groups.begin(), groups.end(), group) == groups.end())
            groups.push_back(group);
    const auto ends = ConnectPointsOfPart(piece);
    // Added on top of what the caller passed, and kept even when the trace fails. Two pieces of
    // 500 and 300 give 800; the fittings between them add nothing.
    if (ends.size() >= 2)
        length += ends[0].DistanceTo(ends[1]);
    const int pieceDirection =
        ends.size() >= 2 ? tarvo::duct::WholeDirectionDeg(ends[0], ends[1]) : 0;
    const auto alreadyJunction = [&](host::ObjectId part) {
        return std::any_of(records.begin(), records.end(),
                           [&](const ConnectRecord& r) { return r.junction == part; });
    };
    for (const host::ObjectId group : groups) {
        for (const host::ObjectId part : ConnectedAt(
                 group, piece, point, tarvo::duct::kFittingClass, tarvo::duct::kDuctRouteKind)) {
            // A part already recorded as the junction of an earlier branch is passed over, so what
            // is found here depends on the records made so far.
            if (alreadyJunction(part))
                continue;
            const auto partPoints = ConnectPointsOfPart(part);
            const bool elbow = DuctCore_GetPartKind(part) == kElbowKind;
            std::optional<host::Point3d> onward;
            for (const host::Point3d& candidate : partPoints) {
                // This is the point through which the part was entered, not a way onward.
                if (Near(candidate, point, kPointTolerance))
                    continue;
                // An elbow changes direction, so its first other point is taken without the
                // direction test below.
                if (elbow) {
                    onward = candidate;
                    break;
                }
                const int gap =
                    std::abs(tarvo::duct::WholeDirectionDeg(point, candidate) - pieceDirection);
                // 359 covers the wrap at a full turn: directions 0 and 359 are one degree apart
                // although their difference is 359.
                if (gap <= 1 || gap >= 359) {
                    onward = candidate;
                    break;
                }
            }
            const bool standPair =
                !elbow && tarvo::duct::IsStandPairKind(DuctCore_GetPartKindDetail(part));
            // Only a stand pair without a point straight on gets this second try, at its insertion
            // point.
            if (!onward && standPair)
                onward = StandTurnPoint(part, pieceDirection);
            if (!onward) {
                if (elbow)
                    continue;
                // Other parts without a point straight on end the trace here.
                return false;
            }
            // The junction is set before the search beyond the stand, so the caller has it even
            // when that search finds nothing.
            if (standPair) {
                junction = part;
                return DuctCore_FindRouteBeyondStand(group, part, *onward, mainPiece);
            }
            const host::ObjectIdList beyond =
                ConnectedAt(group, part, *onward, tarvo::duct::kStraightPieceClass,
                            tarvo::duct::kDuctRouteKind);
            // Set before it is known whether anything follows. DuctCore_MakeEvenBranchRecords
            // relies on this for an elbow with no piece beyond it, where the trace returns false
            // but the junction still sets the side.
            junction = part;
            host::ObjectIdList next;
            // ConnectedAt removes only the part itself, so the piece just left may be in the list
            // and would send the trace back.
            for (const host::ObjectId b : beyond)
                if (b != piece)
                    next.push_back(b);
            if (next.empty())
                return false;
            // An elbow ends the trace: the first piece behind it is the main piece.
            if (elbow) {
                mainPiece = next.front();
                return true;
            }
            const auto nextEnds = ConnectPointsOfPart(next.front());
            if (nextEnds.size() != 2)
                continue;
            // The next step starts from the end that does not touch this part. If the first end is
            // not at the onward point, that first end is taken as the far one.
            const host::Point3d& farEnd =
                Near(nextEnds[0], *onward, kPointTolerance) ? nextEnds[1] : nextEnds[0];
            // The same length, junction and main piece go down the trace, so the length grows with
            // each piece and a later junction replaces this one.
            return DuctCore_TraceBranchToRoute(records, equipment, next.front(), farEnd, length,
                                               junction, mainPiece);
        }
    }
    return false;
}

bool DuctCore_MakeEvenBranchRecords(host::ObjectId equipment, const host::ObjectIdList& branches,
                                    ConnectRecordVector& records)
{
    for (const host::ObjectId entry : branches) {
        if (DuctCore_GetPartKind(entry) != kPieceKind)
            continue;  // the parts at a port follow their piece; they are no branch of their own
        ConnectRecord record;
        record.piece = entry;
        host::Point3d freeEnd;
        if (!DuctCore_GetBranchFreeEnd(equipment, entry, freeEnd, &record.endIndex)) {
            host::Print(L"\nKikiEvenConnectError:connect point not found.\n");
            continue;
        }
        host::ObjectId other;
        // Meeting the same equipment again does not count. Other equipment at the free end refuses
        // the whole connection; records added before that stay in the list, so a caller must not
        // use them after false.
        if (DuctCore_FindEquipmentAtPoint(entry, freeEnd, other) && other != equipment)
            return false;
        // Starts at zero for each branch because the trace only adds to it.
        double length = 0.0;
        host::ObjectId junction;
        host::ObjectId mainPiece;
        // The records made so far go in, so that two branches are not given the same junction.
        if (DuctCore_TraceBranchToRoute(records, equipment, entry, freeEnd, length, junction,
                                        mainPiece)) {
            record.category = EvenConn_GetBranchSide(equipment, entry, mainPiece);
            record.junction = junction;
            record.mainPiece = mainPiece;
        } else if (!junction.IsNull() && DuctCore_GetPartKind(junction) == kElbowKind) {
            record.junction = junction;
            const auto elbowPoints = ConnectPointsOfPart(junction);
            const auto at = tarvo::wiring::InsertionPointOfPart(junction);
            // Category 2 stands when the elbow has fewer than two points or no insertion point,
            // and also when the side comes out as neither 1 nor 2.
            record.category = 2;
            if (elbowPoints.size() >= 2 && at) {
                // The elbow is read from the point nearer the free end, through its insertion
                // point, to the other point. A fixed order would let the side depend on how the
                // elbow's points are numbered.
                const bool firstNearer =
                    elbowPoints[0].DistanceTo(freeEnd) <= elbowPoints[1].DistanceTo(freeEnd);
                const host::Point3d& nearPoint = firstNearer ? elbowPoints[0] : elbowPoints[1];
                const host::Point3d& turnPoint = firstNearer ? elbowPoints[1] : elbowPoints[0];
                const int side = EvenConn_PointSide(nearPoint, *at, turnPoint);
                record.category = side == 1 ? 3 : (side == 2 ? 1 : 2);
            }
        }
        record.length = length;
        // Added even when the trace found nothing. Such a record still carries its piece, end
        // index and length.
        records.push_back(record);
    }
    return true;
}
