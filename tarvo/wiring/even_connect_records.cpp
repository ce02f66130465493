// Connection records of evenly connected wiring routes.
#include "tarvo/wiring/even_connect_records.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/common/routines/attribute_routines.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/duct/connect/even_conn_points.h"
#include "tarvo/duct/connect/even_conn_sides.h"
#include "tarvo/wiring/wiring_commit.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/editor/command_line.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace {

constexpr double kRecordPointTolerance = 0.2;
constexpr double kSiblingTolerance = 0.1;
constexpr int kRecordEquipmentKind = 0;
constexpr int kRecordPieceKind = 1;
constexpr int kRecordPlainSymbolKind = 2;
constexpr int kClassRouteSymbols = 2;  // part names beginning "RB"
constexpr int kClassRoutePieces = 1;   // "RT"
constexpr int kClassEquipment = 5;     // "KK"

bool SameRecordPoint(const host::Point3d& a, const host::Point3d& b, double tolerance)
{
    return std::hypot(a.x - b.x, a.y - b.y) <= tolerance && std::fabs(a.z - b.z) <= tolerance;
}

host::ObjectIdList ObjectGroupsOf(host::ObjectId id)
{
    host::ObjectIdList groups;
    if (!KxceComn_GetObjectGroups(id, groups, true))
        groups.clear();
    return groups;
}

host::ObjectIdList PartsAt(host::ObjectId group, host::ObjectId leaveOut, const host::Point3d& p,
                           int classFilter)
{
    host::ObjectIdList found;
    int count = 0;
    if (RootComn_GetConnectBlock5(group, leaveOut, p, found, &count, classFilter, 0) < 0)
        found.clear();
    return found;
}

bool IsCornerOfARecord(const ConnectRecordVector& records, host::ObjectId symbol)
{
    return std::any_of(records.begin(), records.end(),
                       [&](const ConnectRecord& r) { return r.junction == symbol; });
}

double DirectionDeg(const host::Point3d& from, const host::Point3d& to)
{
    return RootComn_Get2PointAngle(to, from);
}

// The turn side from the point side of p against the direction near -> far.
int TurnSideOf(const host::Point3d& nearPoint, const host::Point3d& farPoint,
               const host::Point3d& p)
{
    switch (EvenConn_PointSide(nearPoint, farPoint, p)) {
    case 1:
        return 3;
    case 2:
        return 1;
    default:
        return 2;
    }
}

int LinkKindOf(host::ObjectId id)
{
    host::StringList link;
    if (hostutil::ReadXDataStrings(id, L"KX_LINK", link) != hostutil::XDataRead::Found ||
        link.empty())
        return -1;
    return host::WtoI(host::Split(link.front(), L"|").front());
}

// The turn side a route ending at a plain symbol with no piece after it takes from the symbol:
// its connection point nearer the route's far point (the second on a tie) towards its insertion
// point, against its other point.
int SymbolTurnSide(host::ObjectId symbol, const host::Point3d& farPoint)
{
    const auto points = tarvo::wiring::ConnectPointsOfPart(symbol, true);
    const auto insertion = tarvo::wiring::InsertionPointOfPart(symbol);
    if (points.size() < 2 || !insertion)
        return 2;
    const bool firstNearer = points[0].DistanceTo(farPoint) < points[1].DistanceTo(farPoint);
    const host::Point3d& nearPoint = firstNearer ? points[0] : points[1];
    const host::Point3d& other = firstNearer ? points[1] : points[0];
    return TurnSideOf(nearPoint, *insertion, other);
}

}  // namespace

namespace tarvo::wiring {

bool GetRouteFarEnd(host::ObjectId equipment, host::ObjectId route, host::Point3d& farPoint,
                    unsigned& endIndex)
{
    const auto ends = ConnectPointsOfPart(route, true);
    if (ends.size() < 2)
        return false;
    for (const host::Point3d& port : ConnectPointsOfPart(equipment, true)) {
        for (unsigned e = 0; e < 2; ++e) {
            if (SameRecordPoint(port, ends[e], kRecordPointTolerance)) {
                farPoint = ends[1 - e];
                endIndex = e;
                return true;
            }
        }
    }
    const host::Point3d origin = InsertionPointOfPart(equipment).value_or(host::Point3d::kOrigin);
    endIndex = origin.DistanceTo(ends[0]) <= origin.DistanceTo(ends[1]) ? 0 : 1;
    farPoint = ends[1 - endIndex];
    return true;
}

bool GetRouteContactPoint(host::ObjectId equipment, host::ObjectId route, host::Point3d& point)
{
    const auto ports = ConnectPointsOfPart(equipment, true);
    for (const host::Point3d& end : ConnectPointsOfPart(route, true))
        for (const host::Point3d& port : ports)
            if (SameRecordPoint(end, port, kRecordPointTolerance)) {
                point = end;
                return true;
            }
    return false;
}

bool FindEquipmentAtPoint(host::ObjectId route, const host::Point3d& point,
                          host::ObjectId& equipment)
{
    for (const host::ObjectId group : ObjectGroupsOf(route))
        for (const host::ObjectId part : PartsAt(group, route, point, kClassEquipment))
            if (KxceComn_GetETAT(part) == 0) {
                equipment = part;
                return true;
            }
    return false;
}

bool FollowRouteToCorner(const ConnectRecordVector& records, host::ObjectId equipment,
                         host::ObjectId piece, const host::Point3d& point, double& length,
                         host::ObjectId& cornerSymbol, host::ObjectId& nextPiece)
{
    host::ObjectIdList groups = ObjectGroupsOf(piece);
    if (groups.empty())
        return false;
    for (const host::ObjectId group : ObjectGroupsOf(equipment))
        if (std::find(groups.begin(), groups.end(), group) == groups.end())
            groups.push_back(group);
    const auto pieceEnds = ConnectPointsOfPart(piece, true);
    if (pieceEnds.size() >= 2)
        length += pieceEnds[0].DistanceTo(pieceEnds[1]);
    for (const host::ObjectId group : groups) {
        for (const host::ObjectId symbol : PartsAt(group, piece, point, kClassRouteSymbols)) {
            const int linkKind = LinkKindOf(symbol);
            if ((linkKind != 3 && linkKind != 0) || IsCornerOfARecord(records, symbol))
                continue;
            const int kind = GetWiringPartKind(symbol);
            const auto symbolPoints = ConnectPointsOfPart(symbol, true);
            const host::Point3d* exit = nullptr;
            if (kind == kRecordPlainSymbolKind) {
                for (const host::Point3d& c : symbolPoints)
                    if (!SameRecordPoint(c, point, kRecordPointTolerance)) {
                        exit = &c;
                        break;
                    }
                if (exit == nullptr)
                    continue;
            } else {
                if (pieceEnds.size() < 2)
                    continue;
                const double along = DirectionDeg(pieceEnds[0], pieceEnds[1]);
                for (const host::Point3d& c : symbolPoints)
                    if (!SameRecordPoint(c, point, kRecordPointTolerance) &&
                        std::fabs(DirectionDeg(point, c) - along) < 1.0) {
                        exit = &c;
                        break;
                    }
                if (exit == nullptr) {
                    nextPiece = {};
                    return false;
                }
            }
            const host::ObjectIdList after = PartsAt(group, symbol, *exit, kClassRoutePieces);
            cornerSymbol = symbol;
            if (after.empty()) {
                nextPiece = {};
                return false;
            }
            if (kind == kRecordPlainSymbolKind) {
                nextPiece = after.front();
                return true;
            }
            const auto through = ConnectPointsOfPart(after.front(), true);
            if (through.size() != 2)
                continue;
            const host::Point3d& far =
                SameRecordPoint(through[0], *exit, kRecordPointTolerance) ? through[1] : through[0];
            return FollowRouteToCorner(records, equipment, after.front(), far, length,
                                       cornerSymbol, nextPiece);
        }
    }
    return false;
}

int GetTurnSide(host::ObjectId equipment, host::ObjectId route, host::ObjectId nextPiece)
{
    host::Point3d contact;
    if (!GetRouteContactPoint(equipment, route, contact))
        return 2;
    const auto ends = ConnectPointsOfPart(route, true);
    const auto next = ConnectPointsOfPart(nextPiece, true);
    if (ends.size() < 2 || next.size() < 2)
        return 2;
    const bool firstNear = ends[0].IsEqualTo(contact);
    const host::Point3d& nearPoint = firstNear ? ends[0] : ends[1];
    const host::Point3d& farPoint = firstNear ? ends[1] : ends[0];
    const host::Point3d middle{(next[0].x + next[1].x) / 2, (next[0].y + next[1].y) / 2,
                               (next[0].z + next[1].z) / 2};
    return TurnSideOf(nearPoint, farPoint, middle);
}

bool BuildSiblingRecords(host::ObjectId equipment, const host::ObjectIdList& siblings,
                         ConnectRecordVector& records)
{
    for (const host::ObjectId sibling : siblings) {
        ConnectRecord record;
        record.piece = sibling;
        host::Point3d farPoint;
        unsigned endIndex = 0;
        if (!GetRouteFarEnd(equipment, sibling, farPoint, endIndex)) {
            host::Print(L"\nKikiEvenConnectError:connect point not found.\n");
            records.push_back(record);
            continue;
        }
        host::ObjectId other;
        if (FindEquipmentAtPoint(sibling, farPoint, other))
            return false;
        double length = 0.0;
        host::ObjectId corner, next;
        if (FollowRouteToCorner(records, equipment, sibling, farPoint, length, corner, next)) {
            record.category = GetTurnSide(equipment, sibling, next);
            record.junction = corner;
            record.mainPiece = next;
        } else if (!corner.IsNull() && GetWiringPartKind(corner) == kRecordPlainSymbolKind) {
            record.category = SymbolTurnSide(corner, farPoint);
        }
        record.length = length;
        record.endIndex = endIndex;
        records.push_back(record);
    }
    return true;
}

bool CollectSiblingRoutes(host::ObjectId equipment, host::ObjectId route,
                          host::ObjectIdList& siblings)
{
    const host::ObjectIdList groups = ObjectGroupsOf(equipment);
    if (groups.empty())
        return false;
    const auto ports = ConnectPointsOfPart(equipment, true);
    for (const host::ObjectId group : groups) {
        host::ObjectIdList members;
        if (RootComn_GetGroupMember(group, members) != 0)
            continue;
        for (const host::ObjectId member : members) {
            if (member == route || GetWiringPartKind(member) != kRecordPieceKind ||
                LinkKindOf(member) != 3 ||
                std::find(siblings.begin(), siblings.end(), member) != siblings.end())
                continue;
            const auto ends = ConnectPointsOfPart(member, true);
            const bool touches = std::any_of(ends.begin(), ends.end(), [&](const host::Point3d& e) {
                return std::any_of(ports.begin(), ports.end(), [&](const host::Point3d& p) {
                    return SameRecordPoint(e, p, kSiblingTolerance);
                });
            });
            if (touches)
                siblings.push_back(member);
        }
    }
    return true;
}

}  // namespace tarvo::wiring
