// The engines of the flexible-duct folder: the route engine with the shared fitting blocks, the
// flexible-duct parts and route core, and the flexible duct and pipe palettes.
// Each is declared loaded when the plug-in loads.
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace {

const tarvo::EngineDeclaration kFlexibleDuctEngineBuilt{tarvo::owner::kFlexibleDuctEngine};
const tarvo::EngineDeclaration kFlexibleDuctPartsBuilt{tarvo::owner::kFlexibleDuctParts};
const tarvo::EngineDeclaration kFlexiblePalettesBuilt{tarvo::owner::kFlexiblePalettes};

}  // namespace
