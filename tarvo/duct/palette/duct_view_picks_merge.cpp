// The two steps of KX_MERGE_ROUTE_PARTS that pull the straight pieces next to a reducer (LJD110)
// or an elbow (LJD120) onto the fitting: the fitting's variant decides which of its connection
// points face the picked piece, the neighbours there are measured by their end segments and the
// fitting is lengthened by them.
#include "tarvo/duct/palette/duct_view_picks_merge.h"
#include "tarvo/duct/palette/duct_view_fitting_adjust.h"
#include "tarvo/duct/palette/duct_view_picks.h"

#include "tarvo/duct/core/para_record.h"

#include "hostutil/xdata_core.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/route/connect_points.h"
#include "kxcomn/data/route/connected_parts.h"
#include "kxcomn/data/route/part_lookups.h"

#include "host/base/numbers.h"
#include "host/base/text.h"

#include <string>
#include <vector>

namespace {

constexpr int kMergeRouteKind = 2;
constexpr int kMergePieceClass = 1;  // RT pieces
constexpr int kMergeKeepNeighbour = 1;
constexpr int kMergeEraseNeighbour = 0;
constexpr int kMergeNeighbourOnly = 100;

struct MergeNeighbour {
    host::ObjectId id;
    int lookup = 0;  // the look-up's result
};

MergeNeighbour MergeNeighbourAt(host::ObjectId group, host::ObjectId fitting, const host::Point3d& at)
{
    host::ObjectIdList found;
    int count = 0;
    MergeNeighbour neighbour;
    neighbour.lookup = RootComn_GetConnectBlock5(group, fitting, at, found, &count,
                                                 kMergePieceClass, kMergeRouteKind);
    if (!found.empty())
        neighbour.id = found.front();
    return neighbour;
}

// The variant's near and far points: the connection points nearest to and farthest from the
// pick, or fixed ends for the elbow's variants 3 to 6 (second/first for 3 and 4, first/second for
// 5 and 6; the origin when it has fewer than two).
void MergeEnds(host::ObjectId fitting, const host::Point3d& pick, int variant, bool elbow,
               host::Point3d& nearPoint, host::Point3d& farPoint)
{
    if (!elbow || variant <= 2) {
        host::Point3d at = pick;
        (void)KxComn_GetNearConnectPoint(fitting, at, nearPoint, nullptr);
        (void)KxComn_GetFarConnectPoint(fitting, pick, farPoint);
        return;
    }
    std::vector<host::Point3d> connections;
    (void)KxComn_GetConnectPoint(fitting, connections, KXCONECT_LAYER.c_str(), nullptr);
    if (connections.size() < 2)
        return;
    const bool reversed = variant <= 4;
    nearPoint = connections[reversed ? 1 : 0];
    farPoint = connections[reversed ? 0 : 1];
}

int MergeIntoRoute(host::ObjectId fitting, const host::Point3d& pick, bool elbow)
{
    host::StringList para;
    (void)tarvo::duct::ReadDuctParaRecord(fitting, para);
    std::wstring variantText;
    (void)DuctCore_GetParaValue(para, L"VsNo:", variantText);
    const int variant = host::WtoI(variantText);
    if (variant < 1 || variant > 6)
        return -1;
    if (!elbow && (variant == 3 || variant == 4))
        return -1;
    host::Point3d nearPoint;
    host::Point3d farPoint;
    MergeEnds(fitting, pick, variant, elbow, nearPoint, farPoint);
    const host::ObjectId group = KxComn_GetGroupID(fitting, kMergeRouteKind);
    const MergeNeighbour nearPiece = MergeNeighbourAt(group, fitting, nearPoint);
    if (nearPiece.id.IsNull())
        return 0;
    const bool bothEnds = variant <= 2;
    int farCount = 0;
    double farLength = 0.0;
    if (bothEnds) {
        const MergeNeighbour farPiece = MergeNeighbourAt(group, fitting, farPoint);
        if (!farPiece.id.IsNull())
            farCount = DuctView_GetEndSegmentLength(farPiece.id, farPoint, farLength);
    }
    double nearLength = 0.0;
    const int nearCount = DuctView_GetEndSegmentLength(nearPiece.id, nearPoint, nearLength);
    if (nearCount < 2)
        return 0;
    (void)DuctView_AdjustFittingLength(nearCount != 2 ? kMergeKeepNeighbour : kMergeEraseNeighbour,
                                       elbow ? 120 : 110, nearLength, fitting, nearPiece.id,
                                       nearPoint);
    int result = nearPiece.lookup;
    if (bothEnds) {
        // The lengthened fitting has moved its far end; it is found again near the old one.
        host::Point3d oldFar = farPoint;
        host::Point3d movedFar = farPoint;
        (void)KxComn_GetNearConnectPoint(fitting, oldFar, movedFar, nullptr);
        const MergeNeighbour farPiece = MergeNeighbourAt(group, fitting, movedFar);
        result = farPiece.lookup;
        if (!farPiece.id.IsNull() && farCount > 2)
            (void)DuctView_AdjustFittingLength(kMergeNeighbourOnly, 0, farLength, fitting,
                                               farPiece.id, movedFar);
    }
    return result;
}

}  // namespace

int DuctView_LowerElbowLengthKeys(host::ObjectId part)
{
    host::StringList para;
    if (!tarvo::duct::ReadDuctParaRecord(part, para))
        return -1;
    std::wstring code;
    (void)DuctCore_GetParaValue(para, L"複線PG:", code);
    if (!host::EqualCaseless(host::Trim(code), L"LJD120"))
        return 0;
    for (std::wstring& item : para) {
        if (item.starts_with(L"L1:"))
            item.replace(0, 3, L"l1:");
        else if (item.starts_with(L"L2:"))
            item.replace(0, 3, L"l2:");
    }
    (void)hostutil::WriteXDataStrings(part, tarvo::duct::kDuctParaRecordApp, para);
    return 0;
}

int DuctView_MergeElbowIntoRoute(host::ObjectId elbow, const host::Point3d& pickPoint)
{
    (void)DuctView_LowerElbowLengthKeys(elbow);
    return MergeIntoRoute(elbow, pickPoint, true);
}

int DuctView_MergeReducerIntoRoute(host::ObjectId reducer, const host::Point3d& pickPoint)
{
    return MergeIntoRoute(reducer, pickPoint, false);
}
