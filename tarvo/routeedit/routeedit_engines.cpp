// The engines of the route-edit folder: the route-edit engine with the attribute pane and clipping,
// and the route rework.
// Each is declared loaded when the plug-in loads.
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace {

const tarvo::EngineDeclaration kRouteEditEngineBuilt{tarvo::owner::kRouteEditEngine};
const tarvo::EngineDeclaration kRouteReworkBuilt{tarvo::owner::kRouteRework};

}  // namespace
