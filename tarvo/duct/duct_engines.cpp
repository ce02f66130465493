// The engines of the duct folder: route construction, the route core's symbols, drag, fitting
// geometry and plan drawing, the palette with its commands, and the fittings.
// Each is declared loaded when the plug-in loads.
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace {

const tarvo::EngineDeclaration kDuctConstructionBuilt{tarvo::owner::kDuctConstruction};
const tarvo::EngineDeclaration kDuctCoreSymbolsBuilt{tarvo::owner::kDuctCoreSymbols};
const tarvo::EngineDeclaration kDuctCoreDragBuilt{tarvo::owner::kDuctCoreDrag};
const tarvo::EngineDeclaration kDuctCoreGeometryBuilt{tarvo::owner::kDuctCoreGeometry};
const tarvo::EngineDeclaration kDuctCorePlanBuilt{tarvo::owner::kDuctCorePlan};
const tarvo::EngineDeclaration kDuctPaletteBuilt{tarvo::owner::kDuctPalette};
const tarvo::EngineDeclaration kDuctFittingsBuilt{tarvo::owner::kDuctFittings};

}  // namespace
