// The rebuild routine of each route kind.
#include "tarvo/equipment/engine/route_rebuild_routines.h"

#include "tarvo/duct/piece/piece_rebuild.h"
#include "tarvo/pipe/engine/route_makers.h"
#include "tarvo/wiring/wiring_piece_rebuild.h"

namespace tarvo::equipment {

// Chooses the callback by a switch over the route kind, so a new kind needs its constant and a
// case here. Kind 0 gives null, which callers must test before calling.
RouteLineMaker RebuildRoutineForKind(int routeKind)
{
    switch (routeKind) {
        case kPipeRouteKind:
            return &PipeComn_ReplaceMaker;
        case kDuctRouteKind:
            return &DuctCore_RebuildPieceAlongLine;
        case kWiringRouteKind:
            return &WiringRoute_RebuildPieceAlongLine;
        default:
            return nullptr;
    }
}

}  // namespace tarvo::equipment
