// Small reads of one route piece from its own records.
#include "tarvo/duct/core/piece_record_reads.h"

#include "kxcomn/data/route/part_properties.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_groups.h"
#include "tarvo/common/section/plan_links.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/core/para_lists.h"
#include "tarvo/duct/core/para_record.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_fact_readers.h"
#include "tarvo/duct/core/route_geometry.h"

#include "host/base/numbers.h"
#include "host/base/text.h"
#include "host/geom/point_vector.h"

#include <algorithm>

namespace {

// Answers small questions about one part by calling the record readers and adding the rules for
// which values count. Most results go out through reference parameters, and several of these stay
// untouched when the record or group is absent, so callers should set them beforehand. The reverse
// flag is the exception in that it also changes engine state, by selecting the route attribute
// kind.
constexpr int kMemberGroupKind = 2;
constexpr double kMemberReach = 0.5;

bool HoldsMember(const host::ObjectIdList& ids, host::ObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

}  // namespace

std::wstring DuctCore_GetPlaneHandleText(host::ObjectId id)
{
    return tarvo::PlaneHandleOf(id);
}

void DuctCore_GetPlaneItemAngle(host::ObjectId id, std::wstring& side, double* angleDeg)
{
    const tarvo::duct::PlaneLinkSide link = tarvo::duct::ReadPlaneLinkSide(id);
    if (link.side)
        side = *link.side;
    if (link.angleDeg && angleDeg != nullptr)
        *angleDeg = *link.angleDeg;
}

void DuctCore_GetConnectAndLengthSpans(host::ObjectId id, double& connectSpan, double& lengthSpan)
{
    // The first argument chooses the points measured: 1 the connection points, 0 the length
    // points.
    connectSpan = DuctCore_GetConnectPointDistance(1, id);
    lengthSpan = DuctCore_GetConnectPointDistance(0, id);
}

void DuctCore_CollectGroupMembersAt(host::ObjectId id, const host::Point3d& point,
                                    host::ObjectIdList& ids, const host::ObjectIdList* exclusions)
{
    const host::ObjectId group = RuleComn_getGroupID(id, kMemberGroupKind);
    host::ObjectIdList members;
    if (group.IsNull() || RootComn_GetGroupMember(group, members) != 0)
        return;
    for (host::ObjectId member : members) {
        host::Point3d position;
        // The read must succeed before position is used. A member exactly 0.5 away is left out.
        if (RootComn_GetOriginPoint(member, position) != 0 ||
            position.DistanceTo(point) >= kMemberReach)
            continue;
        // Looking in ids on each pass also stops a member listed twice from being added twice. The
        // part itself gets no special treatment: if its group lists it and it lies at point, it is
        // added unless exclusions holds it.
        if ((exclusions != nullptr && HoldsMember(*exclusions, member)) || HoldsMember(ids, member))
            continue;
        ids.push_back(member);
    }
}

int DuctCore_GetReverseFlag(host::ObjectId id, int listKind)
{
    // The kind has to be set before the array is fetched, and it is not set back afterwards. The
    // lambda captures nothing, which is what lets it convert to the plain function pointer.
    return tarvo::duct::ReverseFlagOf(id, listKind, [](int kind) -> const host::StringList& {
        DuctCore_SetRouteAttrKind(kind);
        return DuctCore_GetRouteAttrArray();
    });
}

int tarvo::duct::ReverseFlagOf(host::ObjectId id, int listKind,
                               const host::StringList& (*selectList)(int listKind))
{
    constexpr int kHopperSymbol = 10;
    constexpr int kTransitionSymbol = 12;
    const int kind = DuctCore_GetPartKind(id);
    // Testing the part first means selectList is not called for other parts, so their query leaves
    // the engine's kind alone.
    if (kind != kHopperSymbol && kind != kTransitionSymbol)
        return 0;
    std::wstring value;
    // A missing "REVE:" and a stored 0 look the same to the caller.
    if (DuctCore_FindParaValue(selectList(listKind), L"REVE:", value) != 0)
        return 0;
    return host::WtoI(value);
}

int DuctCore_IsRiserSymbol(host::ObjectId id)
{
    const int kind = DuctCore_GetPartKindDetail(id);
    return kind == 51 || kind == 52 || kind == 53 ? 1 : 0;
}
