// The duct palette's end of a route at an accepted point.
#include "tarvo/duct/palette/duct_route_finish.h"

#include "hostutil/commands.h"
#include "tarvo/common/resources.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/duct/core/part_classification.h"
#include "tarvo/duct/palette/duct_view.h"
#include "tarvo/duct/piece/route_piece_links.h"

namespace {

// Closes a route for the four end codes below and leaves everything untouched for other values.
// The order matters: the optional even connection works on ids still in the list, the grouping
// follows, and the lists are emptied only after that. The next drawing command comes last, so it
// is queued with no ids left from the finished route.
constexpr int kEndWithoutConnection = 1;
constexpr int kEndAfterLastPairConnection = 2;
constexpr int kEndAfterFirstPairConnection = 3;
constexpr int kEndWithFilledConnectionList = 4;
constexpr int kEquipmentPartKind = 0;
constexpr int kStraightPiecePartKind = 1;

host::ObjectId LastOfKind(const host::ObjectIdList& objects, int kind)
{
    // Searched from the back, so the first hit is the latest object of that kind.
    for (auto it = objects.rbegin(); it != objects.rend(); ++it)
        if (DuctCore_GetPartKind(*it) == kind)
            return *it;
    return host::ObjectId::kNull;
}

}  // namespace

namespace tarvo::duct {

host::ObjectIdList RouteEndEvenPair(const host::ObjectIdList& routeObjects, int result)
{
    if (result == kEndAfterFirstPairConnection) {
        if (routeObjects.size() < 2)
            return {};
        return {routeObjects[0], routeObjects[1]};
    }
    if (result != kEndAfterLastPairConnection)
        return {};
    const host::ObjectId equipment = LastOfKind(routeObjects, kEquipmentPartKind);
    const host::ObjectId piece = LastOfKind(routeObjects, kStraightPiecePartKind);
    if (equipment.IsNull() || piece.IsNull())
        return {};
    // The equipment comes first wherever it stands in the list: equipment A, piece B, piece C
    // gives A and C.
    return {equipment, piece};
}

bool RouteContinuationOn()
{
    return ReadSetting(res::kOptionSection, res::kRouteContinuationKey) == L"ON";
}

}  // namespace tarvo::duct

bool DuctView_FinishRoute(CDuctView& palette, host::ObjectIdList& routeObjects, int result)
{
    if (result < kEndWithoutConnection || result > kEndWithFilledConnectionList)
        return false;
    const host::ObjectIdList pair = tarvo::duct::RouteEndEvenPair(routeObjects, result);
    // An empty pair only skips the connection; the route still ends and the result is true.
    if (!pair.empty())
        DuctCore_EvenConnectLastPair(nullptr, pair, &palette);
    // The palette groups its own route-object list; the list the callbacks filled takes its place.
    if (&routeObjects != &palette.m_routePieceIds)
        palette.m_routePieceIds = routeObjects;
    // Must run after the copy above and before the clears below, while the ids to group are still
    // there.
    palette.EndRouteDrawing();
    // When routeObjects is the palette's own list, this already empties it and the next clear does
    // nothing.
    routeObjects.clear();
    palette.m_routePieceIds.clear();
    palette.m_routeGroupIds.clear();
    palette.m_engineIds.clear();
    if (tarvo::duct::RouteContinuationOn())
        (void)ApiComn_sendCommand(L"KX_MAKE_DUCT", false, true, false);
    return true;
}
