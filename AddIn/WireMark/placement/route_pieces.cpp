/*
 * Reads what a route piece is from its block name, KX_LINK record and connection points, and
 * gathers the run around a picked piece. CollectRoutePieces resolves the handle, takes the members
 * of the piece's first route group and lets RunWalk recurse among them from point to point. The
 * caller's id list is shared by the whole walk: it is the result and also the record of the pieces
 * already visited.
 */
#include "AddIn/WireMark/placement/route_pieces.h"

#include "hostutil/xdata_core.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/link_kinds.h"
#include "kxcomn/data/route/part_groups.h"

#include "host/base/text.h"
#include "host/db/database.h"
#include "host/db/entity.h"
#include "host/db/group.h"
#include "host/db/open.h"

#include <algorithm>
#include <array>

namespace wiremark {

namespace {

constexpr wchar_t kFloorDuctWord[] = L"フロアダクト";
constexpr wchar_t kRacewayWord[] = L"レースウエイ";

// Only the first string of the record is split, so "1|フロアダクト" gives "フロアダクト". A missing record or
// a lone field gives an empty string, which equals neither duct word.
std::wstring LinkField1(host::ObjectId id)
{
    const std::optional<host::StringList> link = hostutil::XDataStrings(id, L"KX_LINK");
    if (!link || link->empty())
        return {};
    const host::StringList fields = host::Split(link->front(), L"|");
    return fields.size() > 1 ? fields[1] : std::wstring();
}

// Uses the first group found and ignores further ones. Status and count are not looked at, because
// an empty group list already means there is none.
host::ObjectIdList FirstGroupMembers(host::ObjectId piece, int kind)
{
    int count = 0;
    host::ObjectIdList groups;
    host::StringList names;
    std::vector<int> kinds;
    (void)RootComn_GetRootGroups(piece, count, groups, names, kinds, kind, 0);
    if (groups.empty())
        return {};
    auto group = host::OpenForRead<host::Group>(groups.front());
    return group ? group->AllEntityIds() : host::ObjectIdList{};
}

bool Contains(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Walks the run from a piece's connection point to the pieces touching it there.
class RunWalk {
public:
    RunWalk(host::ObjectIdList members, int routeKind, host::ObjectIdList& run)
        : m_members(std::move(members)), m_routeKind(routeKind), m_run(run)
    {
    }

    void FollowFrom(host::ObjectId piece, const host::Point3d& point)
    {
        host::ObjectIdList touching;
        int count = 0;
        (void)RootComn_GetConnectBlock7(m_members, piece, point, touching, &count, 0, m_routeKind);
        for (const host::ObjectId next : touching) {
            // Skipping pieces already in the run ends the recursion, since the point a piece was
            // entered by leads back to its neighbour.
            if (Contains(m_run, next) || RouteKindOf(next) != m_routeKind)
                continue;
            // Equipment and blocks of unknown name are neither added nor walked through, so the
            // run ends in front of them.
            const int kind = PieceKind(next);
            if (kind == kEquipmentPiece || kind < 0)
                continue;
            const std::vector<host::Point3d> points = ConnectionPoints(next);
            // A branch ends a wiring run; its tee is no piece of it.
            if (m_routeKind == kWiringRoute && (points.size() >= 3 || kind == kTeePiece))
                continue;
            // Added before recursing; otherwise a closed loop of pieces would bring the walk round
            // to this one without end.
            m_run.push_back(next);
            for (const host::Point3d& further : points)
                FollowFrom(next, further);
        }
    }

private:
    host::ObjectIdList m_members;
    int m_routeKind;
    host::ObjectIdList& m_run;
};

}  // namespace

int PieceKind(host::ObjectId id)
{
    std::array<wchar_t, 1024> buffer{};
    if (KxComn_GetIDByBlockName(id, buffer.data()) != 0)
        return -1;
    const std::wstring_view name(buffer.data());
    if (name.starts_with(L"KK"))
        return kEquipmentPiece;
    if (name.starts_with(L"RT"))
        return kStraightPiece;
    // The longer prefixes come before "RB", or a name such as "RBT1" would count as a bend.
    if (name.starts_with(L"RBT"))
        return kTeePiece;
    if (name.starts_with(L"RBS"))
        return kRiserPiece;
    if (name.starts_with(L"RB"))
        return kBendPiece;
    return -1;
}

int RouteKindOf(host::ObjectId id)
{
    int kind = -1;
    (void)RootComn_GetBlockRootKind(id, kind);
    return kind;
}

bool IsFloorDuct(host::ObjectId id)
{
    return LinkField1(id) == kFloorDuctWord;
}

bool IsRaceway(host::ObjectId id)
{
    return LinkField1(id) == kRacewayWord;
}

std::optional<host::ObjectId> ObjectOfHandle(host::Handle handle)
{
    const host::Database* drawing = host::WorkingDatabase();
    if (drawing == nullptr)
        return std::nullopt;
    const host::Result<host::ObjectId> id = drawing->IdFromHandle(handle);
    if (!id || id->IsNull())
        return std::nullopt;
    return *id;
}

void CollectRoutePieces(host::Handle piece, int routeKind, host::ObjectIdList& ids)
{
    ids.clear();
    const std::optional<host::ObjectId> first = ObjectOfHandle(piece);
    if (!first || !host::OpenForRead<host::Entity>(*first))
        return;
    // The picked piece skips the kind tests of the walk, so even a picked tee is followed from its
    // points. Being listed first also keeps the walk from adding it again.
    ids.push_back(*first);
    RunWalk walk(FirstGroupMembers(*first, routeKind), routeKind, ids);
    for (const host::Point3d& point : ConnectionPoints(*first))
        walk.FollowFrom(*first, point);
}

host::ObjectIdList CollectRouteGroupMembers(host::ObjectId piece)
{
    return FirstGroupMembers(piece, kWiringRoute);
}

// The perpendicular is taken in plan, and z is only interpolated along the segment. With a
// (0,0,0), b (10,0,100) and p (4,3,50), t is 40/100 = 0.4 and the foot is (4,0,40).
int FootOnSegment(const host::Point3d& a, const host::Point3d& b, const host::Point3d& p,
                  host::Point3d& foot)
{
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double lengthSquared = dx * dx + dy * dy;
    foot = p;
    // A vertical segment has no length in plan either, so it ends here before the division.
    if (lengthSquared <= 0.0)
        return 1;
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / lengthSquared;
    if (t < 0.0 || t > 1.0)
        return 1;
    foot = host::Point3d(a.x + t * dx, a.y + t * dy, a.z + t * (b.z - a.z));
    return 0;
}

std::vector<host::Point3d> ConnectionPoints(host::ObjectId piece)
{
    std::vector<host::Point3d> points;
    host::ObjectId id = piece;
    // Clearing on failure keeps a partly filled list from reaching the walk.
    if (KxComn_GetConnectPoint(id, points, KXCONECT_LAYER.c_str(), nullptr) != 0)
        points.clear();
    return points;
}

}  // namespace wiremark
