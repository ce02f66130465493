// The collinear-leg merge of the height changes.
#include "tarvo/duct/rework/height_change_merge.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/route_connection_queries.h"
#include "kxcomn/data/route/route_geometry_rules.h"
#include "kxcomn/data/route/route_groups.h"
#include "kxcomn/data/route/route_upkeep.h"
#include "kxcomn/data/string_utils.h"
#include "tarvo/common/change_queue_3d.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/core/part_params.h"
#include "tarvo/duct/core/real_precision.h"
#include "tarvo/duct/rework/fitting_regen_values.h"
#include "tarvo/duct/rework/part_collectors.h"
#include "tarvo/duct/rework/piece_attr_pairs.h"
#include "tarvo/duct/rework/piece_refit.h"
#include "tarvo/duct/rework/rework_reads.h"

#include "host/geom/point_vector.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

using host::ObjectId;
using host::Point3d;

// The fitting (class 2, duct route) among the members connected to the leg at its far end;
// null when the far end was not found or nothing fits there.
ObjectId FittingAtFarEnd(ObjectId leg, const Point3d& centre, const host::ObjectIdList& members)
{
    Point3d farEnd;
    if (KxComn_GetFarConnectPoint(leg, centre, farEnd) != 0)
        return {};
    return tarvo::duct::rework::FirstFittingAt(members, leg, farEnd);
}

// The result of the read is dropped, so a failure shows only as too few points; the caller has to
// check the size before it indexes.
std::vector<Point3d> PortsOf(ObjectId part)
{
    std::vector<Point3d> points;
    (void)KxComn_GetConnectPoint(part, points, KXCONECT_LAYER.c_str(), nullptr);
    return points;
}

// The outer pair of the two legs' ends: the first of A0-B0, A0-B1, B0-A1 whose distance no
// other pair exceeds, else B1-A1.
std::array<Point3d, 2> OuterEnds(const Point3d& a0, const Point3d& a1, const Point3d& b0,
                                 const Point3d& b1)
{
    // Only pairs across the two legs are tried. With A from 0 to 10 and B from 12 to 20 the
    // distances are 12, 20, 2 and 10, so A0-B1 wins and the merged piece also spans the gap from
    // 10 to 12 where the fitting sat.
    const double d00 = a0.DistanceTo(b0);
    const double d01 = a0.DistanceTo(b1);
    const double d10 = a1.DistanceTo(b0);
    const double d11 = a1.DistanceTo(b1);
    // The comparison allows ties, so among equal distances the first pair in the order below is
    // taken.
    auto widest = [&](double d) { return d >= d00 && d >= d01 && d >= d10 && d >= d11; };
    if (widest(d00))
        return {a0, b0};
    if (widest(d01))
        return {a0, b1};
    if (widest(d10))
        return {b0, a1};
    return {b1, a1};
}

}  // namespace

void DuctCore_WritePieceLength(host::ObjectId piece, double length)
{
    (void)DuctCore_SetAttrPairs(
        piece, {L"S304", KxComn_RealFormat(length, tarvo::duct::RealPrecision(), 0)});
}

void DuctCore_MergeCollinearLegs(host::ObjectId fitting, const host::ObjectIdList& listA,
                                 const host::ObjectIdList& listB, const host::ObjectIdList& legsA,
                                 const host::ObjectIdList& legsB)
{
    if (legsA.empty() || legsB.empty())
        return;
    // Only the first leg of each side takes part; further entries in the leg lists are left
    // untouched.
    const ObjectId kept = legsA.front();
    const ObjectId gone = legsB.front();
    const ObjectId group = RuleComn_getGroupID(fitting, tarvo::duct::kDuctRouteKind);
    int code = 0;
    ObjectId symbol;
    ObjectId riser;
    (void)DuctCore_FindLevelChangeSymbol(fitting, listA, listB, code, symbol, riser);

    const Point3d centre = RuleComn_getInsertPos(fitting);
    host::ObjectIdList members;
    (void)RootComn_GetGroupMember(group, members);
    // The far fittings are looked up while both legs still have their old ends. After the rebuild
    // the kept leg ends elsewhere, and its far point would no longer be the old one.
    const ObjectId endA = FittingAtFarEnd(kept, centre, members);
    const ObjectId endB = FittingAtFarEnd(gone, centre, members);

    const std::vector<Point3d> a = PortsOf(kept);
    const std::vector<Point3d> b = PortsOf(gone);
    // This is the last way out before the drawing is changed; below it the kept leg is rebuilt and
    // the other parts are erased.
    if (a.size() < 2 || b.size() < 2)
        return;
    const auto [x, y] = OuterEnds(a[0], a[1], b[0], b[1]);
    const std::vector<Point3d> line{x, y, x, y};
    if (DuctCore_GetLinkKind(kept) != 0)
        (void)DuctCore_RebuildRouteMarkPiece(kept, line, nullptr, nullptr, nullptr);
    else
        (void)DuctCore_RebuildPlainPiece(kept, line, nullptr, nullptr, nullptr);
    DuctCore_WritePieceLength(kept, x.DistanceTo(y));
    DuctCore_StoreAttr(kept);
    std::wstring groupName;
    (void)RootComn_AddGroupMember(group, kept, groupName);

    // The fitting at endB met the leg that is about to go, so it too is refitted to the kept
    // piece. An end without a fitting is null and is passed over.
    for (const ObjectId end : {endA, endB}) {
        if (!end.IsNull())
            DuctCore_RefitAdjoiningPieces({kept}, end);
    }
    host::ObjectIdList erased;
    // The symbol or riser may be null, or the same part as one already in the list; the erased
    // list makes sure that each id is erased once.
    for (const ObjectId id : {gone, fitting, symbol, riser}) {
        if (id.IsNull() || std::find(erased.begin(), erased.end(), id) != erased.end())
            continue;
        (void)RuleComn_eraseAll(id);
        erased.push_back(id);
    }
    host::ObjectIdList merged{kept};
    // Queued after the erasing, with only the surviving piece in the list.
    KxceComn_Draw3DList(merged, tarvo::duct::kChangedIn3D, 1);
}
