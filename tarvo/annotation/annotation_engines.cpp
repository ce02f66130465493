// The engines of the annotation folder: placing and editing annotations.
// Each is declared loaded when the plug-in loads.
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace {

const tarvo::EngineDeclaration kAnnotationPlacementBuilt{tarvo::owner::kAnnotationPlacement};
const tarvo::EngineDeclaration kAnnotationEditingBuilt{tarvo::owner::kAnnotationEditing};

}  // namespace
