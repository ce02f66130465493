// The engine of the wiring folder.
// Each is declared loaded when the plug-in loads.
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace {

const tarvo::EngineDeclaration kWiringRoutesBuilt{tarvo::owner::kWiringRoutes};

}  // namespace
