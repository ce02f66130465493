// Finding the route beyond a pair of stand symbols.
#include "tarvo/duct/connect/stand_route_beyond.h"

#include "kxcomn/data/route/connected_parts.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/rework/connect_filters.h"
#include "tarvo/duct/connect/even_conn_points.h"

#include <algorithm>

namespace {

// Steps from one stand symbol over its partner to the straight piece behind it, using the same
// group query twice: first for fittings at the meeting point, then for straight pieces at the
// partner's far end.
constexpr int kStandKind = 51;
constexpr int kRightAngleKind = 9;

host::ObjectIdList ConnectedAt(host::ObjectId group, host::ObjectId part, const host::Point3d& at,
                               int partClass)
{
    host::ObjectIdList out;
    (void)RootComn_GetConnectBlock5(group, part, at, out, nullptr, partClass,
                                    tarvo::duct::kDuctRouteKind);
    // The part asked about is taken out of its own result; otherwise a stand could be chosen as
    // its own partner.
    out.erase(std::remove(out.begin(), out.end(), part), out.end());
    return out;
}

}  // namespace

namespace tarvo::duct {

bool IsStandPairKind(int detailKind)
{
    return detailKind == kStandKind || detailKind == kRightAngleKind;
}

}  // namespace tarvo::duct

bool DuctCore_FindRouteBeyondStand(host::ObjectId group, host::ObjectId stand,
                                   const host::Point3d& point, host::ObjectId& piece)
{
    // Reset first, so each false return leaves a null id.
    piece = {};
    for (const host::ObjectId partner :
         ConnectedAt(group, stand, point, tarvo::duct::kFittingClass)) {
        if (!tarvo::duct::IsStandPairKind(DuctCore_GetPartKindDetail(partner)))
            continue;
        const auto origin = tarvo::wiring::InsertionPointOfPart(partner);
        if (!origin)
            continue;
        // Measured from the insertion point, the farthest connection point is the side to continue
        // from.
        const auto far = tarvo::wiring::FarthestConnectPointOf(partner, *origin);
        if (!far)
            continue;
        const host::ObjectIdList beyond =
            ConnectedAt(group, partner, *far, tarvo::duct::kStraightPieceClass);
        // The first partner with a far point settles the search; further partners are not tried.
        if (beyond.empty())
            return false;
        piece = beyond.front();
        return true;
    }
    return false;
}
