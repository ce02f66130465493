// The placement's route cut registered as the duct core's route opening.
#include "tarvo/equipment/engine/route_opening.h"

#include "tarvo/common/hide/auto_hide.h"
#include "tarvo/duct/piece/route_engine_handovers.h"
#include "tarvo/equipment/engine/route_insertion.h"

namespace tarvo::equipment {

// Passes the piece and part to InsertPartIntoRoute as a located route piece, the other request
// fields at their defaults, and judges success by whether any pieces came back. On -1 the caller's
// ids are untouched; otherwise the new pieces follow what the list already held.
int OpenRouteAroundPart(host::ObjectId piece, host::ObjectId part, host::ObjectIdList& ids,
                        const SecPlanRecord* /*record*/, int /*mode*/, int /*flag*/,
                        double /*visibleSize*/)
{
    RouteInsertionRequest request;
    request.located = piece;
    request.part = part;
    request.locatedKind = kLocatedRoutePiece;
    const RouteInsertionResult cut = InsertPartIntoRoute(request);
    if (cut.changed.empty())
        return -1;
    (void)KxceComn_AutoHideEntity(part);
    ids.insert(ids.end(), cut.changed.begin(), cut.changed.end());
    return 0;
}

void InstallRouteOpeningAroundPart()
{
    duct::SetSplitRouteRoutine(&OpenRouteAroundPart);
}

}  // namespace tarvo::equipment
