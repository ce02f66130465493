// The line and double-line elbow picks of the slope-elbow connect move.
#include "tarvo/routeedit/edit/slope_elbow_picks.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/numeric_helpers.h"
#include "kxcomn/data/points_angles.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_lookups.h"
#include "tarvo/common/routines/connection_queries.h"
#include "tarvo/common/routines/shared_routines.h"
#include "tarvo/common/routines/pipe_common.h"
#include "tarvo/duct/core/route_kind_lookups.h"
#include "tarvo/duct/core/route_part_pick.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/geom/lines.h"
#include "host/geom/matrix.h"

#include <string>

namespace {

// Asks the user for a line and for an elbow, and works out from the drawing what lies around the
// elbow. Both pick loops prompt again after an unsuitable pick and write their results only when
// they return kPickNormal, so a cancelled pick leaves the caller's values alone. The elbow pick
// snaps the picked point to a connection point, looks up the outline line there, then crosses to
// the farthest connection point to find the route piece behind.
constexpr wchar_t kLinePrompt[] = L"\n線分をロケート:";
constexpr wchar_t kElbowPrompt[] = L"\n複線エルボーをロケート:";

// Parts types of the elbows: "RBL", "RB4", "RB9".
constexpr int kElbowTypes[] = {2, 10, 11};
// Candidate classes of the connected-part search: route pieces, route symbols.
constexpr int kPieceClass = 1;
constexpr int kSymbolClass = 2;
constexpr double kOnLine = 0.05;

bool IsElbowType(int partsType)
{
    for (const int type : kElbowTypes)
        if (type == partsType)
            return true;
    return false;
}

bool IsLine(host::ObjectId id)
{
    return static_cast<bool>(host::OpenForRead<host::Line>(id));
}

// The first group member of class at point, of route kind (or none); null when none touches.
host::ObjectId FirstTouching(host::ObjectId group, host::ObjectId part, const host::Point3d& point,
                             int partClass, int kind)
{
    host::ObjectIdList found;
    if (RootComn_GetConnectBlock5(group, part, point, found, nullptr, partClass, kind) != 0 ||
        found.empty())
        return {};
    return found.front();
}

}  // namespace

int PickLineSegment(host::ObjectId& line, host::Point3d& pick)
{
    for (;;) {
        host::ObjectId picked;
        host::Point3d at;
        const int status = PickEntityUntilEnter(picked, at, kLinePrompt);
        if (status == kPickCancel)
            return kPickCancel;
        // An entity that is no line, like a kPickNone answer, passes neither this test nor the one
        // below, so the prompt comes up again.
        if (status == kPickNormal && IsLine(picked)) {
            line = picked;
            pick = at;
            return kPickNormal;
        }
        if (status != kPickNormal && status != kPickNone)
            return kPickCancel;  // the host answered no input at all: nothing to ask again
    }
}

int GetLineEndPoints(host::ObjectId line, host::Point3d& start, host::Point3d& end)
{
    auto entity = host::OpenForRead<host::Line>(line);
    if (!entity)
        return -1;
    start = entity->Start();
    end = entity->End();
    return 0;
}

// point is both input and output: it stays snapped even when the answer is -1, and
// PickDoubleLineElbow carries it on into its far-end search.
double FindPartLineAtConnectPoint(host::ObjectId part, host::Point3d& point, host::ObjectId& line)
{
    line = {};
    host::Point3d nearest;
    if (KxceComn_GetNearestConnectPoint(part, point, nearest, KXCONECT_LAYER.c_str()) == 0)
        point = nearest;
    if (GetLinkKindById(part) == 0)
        return -1.0;
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return -1.0;
    const std::wstring ownLayer = reference->Layer();
    const host::Matrix3d toWorld = reference->BlockTransform();
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    if (!block)
        return -1.0;
    for (const host::ObjectId id : block->EntityIds()) {
        auto member = host::OpenForRead<host::Line>(id);
        if (!member || (member->Layer() != ownLayer && member->Layer() != KXPRIMARY_LAYER))
            continue;
        // Lines in the block are stored in the block's own coordinates while point is in the
        // drawing's, so both ends are transformed before measuring.
        const host::Point3d start = toWorld * member->Start();
        const host::Point3d end = toWorld * member->End();
        if (host::ClosestPointOnSegment(point, start, end).DistanceTo(point) > kOnLine)
            continue;
        line = id;
        // The angle call takes the far point first: a line from (0,0) to (0,5) gives 90. A result
        // in [0, 360) can't be mistaken for the -1 that means no line.
        return KXComn_AngleAptitude(RootComn_Get2PointAngle(end, start));
    }
    return -1.0;
}

int PickDoubleLineElbow(DoubleLineElbowPick& out)
{
    for (;;) {
        host::ObjectId picked;
        host::ObjectId part;
        host::Point3d pick;
        const int status = PickRoutePart(picked, part, pick, kElbowPrompt);
        if (status == kPickCancel)
            return kPickCancel;
        if (status != kPickNormal) {
            if (status == kPickNone)
                continue;
            return kPickCancel;  // the host answered no input at all: nothing to ask again
        }
        host::ObjectIdList groups;
        (void)KxComn_GetGroupID(part, groups);
        if (groups.empty())
            continue;
        const host::ObjectId group = groups.front();
        const int kind = GetLinkRouteKind(part);
        const int partsType = PipeComn_PgetPartsType(part);

        // Built afresh on each turn, so nothing from a rejected pick reaches out.
        DoubleLineElbowPick found;
        found.pick = pick;
        host::Point3d nearPoint = pick;
        bool lineFound = false;
        // A pick on a route piece is passed on to the elbow touching its connection point nearest
        // the pick; that elbow is searched for in the piece's first group and with its route kind.
        if (partsType == kPartsTypeRoutePiece) {
            if (KxceComn_GetNearestConnectPoint(part, pick, nearPoint, KXCONECT_LAYER.c_str()) != 0)
                continue;
            const host::ObjectId elbow = FirstTouching(group, part, nearPoint, kSymbolClass, kind);
            if (elbow.IsNull() || !IsElbowType(PipeComn_PgetPartsType(elbow)))
                continue;
            part = elbow;
            found.lineAngle = FindPartLineAtConnectPoint(part, nearPoint, found.line);
            lineFound = found.lineAngle >= 0.0;
        } else if (!IsElbowType(partsType)) {
            // This still answers kPickNormal, so a caller must test elbow and piece for null
            // before using the result, as SlopeElbowConnect does.
            out = DoubleLineElbowPick{};
            out.pick = pick;
            return kPickNormal;  // nothing to move: no elbow, no piece
        }
        if (!lineFound) {
            // Also reached when the route piece's end gave no line: the search then starts over
            // from the raw pick, which may snap to another connection point of the elbow.
            nearPoint = pick;
            found.lineAngle = FindPartLineAtConnectPoint(part, nearPoint, found.line);
        }
        // Measured from the snapped nearPoint rather than from the pick, so the piece found is the
        // one at the elbow's opposite end.
        host::Point3d farPoint;
        if (KxceComn_GetFarthestConnectPoint(part, nearPoint, farPoint, KXCONECT_LAYER.c_str()) !=
            0)
            continue;
        found.piece = FirstTouching(group, part, farPoint, kPieceClass, kind);
        if (found.piece.IsNull())
            continue;
        {
            auto reference = host::OpenForRead<host::BlockReference>(part);
            if (!reference)
                continue;
            found.position = reference->Position();
        }
        found.elbow = part;
        found.nearPoint = nearPoint;
        found.distance = found.position.DistanceTo(nearPoint);
        // With position (100,0) and nearPoint (100,50), distance is 50 and direction 90, which
        // SlopeElbowConnect accepts for a line at 0 degrees, since it wants the line's angle plus
        // 90 or 270.
        found.direction = KXComn_AngleAptitude(RootComn_Get2PointAngle(nearPoint, found.position));
        out = found;
        return kPickNormal;
    }
}
