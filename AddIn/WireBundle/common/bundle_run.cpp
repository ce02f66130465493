/*
 * Grows a run outward from the picked piece by repeated scans over the first route group found for
 * it. Blocking points are gathered from the whole group first, then members are added one at a
 * time when one of their points meets a point already reached. The result depends on the member
 * order only in its sequence, since a scan starts over after each addition and ends when a full
 * pass adds nothing.
 */
#include "AddIn/WireBundle/common/bundle_run.h"

#include "AddIn/WireBundle/common/part_class.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/part_groups.h"

#include "host/db/group.h"
#include "host/db/open.h"
#include "host/geom/point_vector.h"

#include <algorithm>
#include <vector>

namespace wirebundle {

namespace {

constexpr int kPassThroughEtat = 3;

// The call's result is ignored: a part without connection points, or one that cannot be read,
// counts as having no ends.
std::vector<host::Point3d> ConnectionPoints(host::ObjectId part)
{
    std::vector<host::Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

struct Member {
    host::ObjectId id;
    int partClass;
    int etat;
};

bool Contains(const std::vector<host::Point3d>& points, const host::Point3d& p)
{
    return std::any_of(points.begin(), points.end(),
                       [&](const host::Point3d& q) { return q.IsEqualTo(p); });
}

// Whether one of the member's points lies at an open end without being a blocking point.
bool Joins(const std::vector<host::Point3d>& points, const std::vector<host::Point3d>& openEnds,
           const std::vector<host::Point3d>& blocking)
{
    for (const host::Point3d& p : points) {
        // A blocked point is skipped by itself; the same member can still join through its other
        // end. Blocking needs equal points, whereas joining accepts a gap below kRunJoinDistance:
        // 4.9 joins, 5.0 does not.
        if (Contains(blocking, p))
            continue;
        for (const host::Point3d& end : openEnds)
            if (p.DistanceTo(end) < kRunJoinDistance)
                return true;
    }
    return false;
}

}  // namespace

int CollectBundlePieces(host::ObjectId picked, host::ObjectIdList& pieces)
{
    pieces.clear();
    std::vector<host::Point3d> openEnds = ConnectionPoints(picked);
    if (openEnds.size() != 2)
        return 0;
    pieces.push_back(picked);
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    if (RootComn_GetRootGroups(picked, count, groups, names, kinds, 3, 0) != 0 || groups.empty())
        return 1;
    host::ObjectIdList ids;
    {
        // The scope closes the group before its members are read.
        auto group = host::OpenForRead<host::Group>(groups.front());
        if (!group)
            return 1;
        ids = group->AllEntityIds();
    }
    std::vector<Member> members;
    std::vector<host::Point3d> blocking;
    for (host::ObjectId id : ids) {
        const Member member{id, GetPartClass(BuildKind::General, id), EtatOf(AttributeItemsOf(id))};
        members.push_back(member);
        // Pass-through equipment does not block, so a run continues beyond it. These points must
        // all be known before the growth starts, or a piece could join across a symbol that comes
        // later in the group.
        const bool blocks =
            (member.partClass == kEquipmentClass && member.etat != kPassThroughEtat) ||
            member.partClass == kSymbolClass || member.partClass == kUnknownClass;
        if (blocks)
            for (const host::Point3d& p : ConnectionPoints(id))
                blocking.push_back(p);
    }
    for (bool grown = true; grown;) {
        grown = false;
        for (const Member& member : members) {
            if (std::find(pieces.begin(), pieces.end(), member.id) != pieces.end())
                continue;
            const bool equipment = member.partClass == kEquipmentClass;
            if ((member.partClass != kRoutePieceClass && member.partClass != kFittingClass &&
                 !equipment) ||
                (equipment && member.etat != kPassThroughEtat))
                continue;
            const std::vector<host::Point3d> points = ConnectionPoints(member.id);
            // A fitting with three points is a branch and ends the run here; pass-through
            // equipment may have any number of points.
            if (points.size() != 2 && !equipment)
                continue;
            if (!Joins(points, openEnds, blocking))
                continue;
            pieces.push_back(member.id);
            // Both ends go in, also the one just joined; this is harmless because collected
            // members are skipped by id.
            openEnds.insert(openEnds.end(), points.begin(), points.end());
            grown = true;
            break;  // the scan starts again from the first member
        }
    }
    return pieces.empty() ? 0 : 1;
}

}  // namespace wirebundle
