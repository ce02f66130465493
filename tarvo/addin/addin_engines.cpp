// The engine of the add-in folder: the exports the add-ins call.
// Each is declared loaded when the plug-in loads.
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace {

const tarvo::EngineDeclaration kAddInInterfaceBuilt{tarvo::owner::kAddInInterface};

}  // namespace
