// The engines of the equipment folder: the placement palette and engine, the tools, and the
// parametric parts.
// Each is declared loaded when the plug-in loads.
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace {

const tarvo::EngineDeclaration kEquipmentPlacementBuilt{tarvo::owner::kEquipmentPlacement};
const tarvo::EngineDeclaration kEquipmentToolsBuilt{tarvo::owner::kEquipmentTools};
const tarvo::EngineDeclaration kParametricPartsBuilt{tarvo::owner::kParametricParts};

}  // namespace
