// The engines of the rack folder: the cable-rack route engine and the rack, conduit and box-route
// palettes.
// Each is declared loaded when the plug-in loads.
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace {

const tarvo::EngineDeclaration kRackEngineBuilt{tarvo::owner::kRackEngine};
const tarvo::EngineDeclaration kRackPalettesBuilt{tarvo::owner::kRackPalettes};

}  // namespace
