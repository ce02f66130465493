// The engines of the pipe folder: the common functions with the edit engine, the route drawing
// engine, and the palette with the pipe commands and the parts preview pane.
// Each is declared loaded when the plug-in loads.
#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace {

const tarvo::EngineDeclaration kPipeCommonBuilt{tarvo::owner::kPipeCommon};
const tarvo::EngineDeclaration kPipeDrawingBuilt{tarvo::owner::kPipeDrawing};
const tarvo::EngineDeclaration kPipePaletteBuilt{tarvo::owner::kPipePalette};

}  // namespace
