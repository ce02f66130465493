// Box shapes drawn from width W (index 0), depth D (1), height H (2, elevations only) and, for
// the variant 4 plinth, its margin m (3): plain (P001), with one plan diagonal (P002) or both
// (P003); variant 1 centred on the insertion point, variants 2 to 4 on a plinth of margin 20, 50
// or m. Each answers 0 drawn or -1 refused (with nothing appended).
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

// P001 and P301 (any non-zero variant is the centred one).
int ParamPart_DrawP001(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view, int variant);
// P002, P302, P602, P702, P802 (variants 0 to 4; above 4 refused).
int ParamPart_DrawP002(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view, int variant);
// P003, P303, P603, P703, P803 (variants 0 to 4; above 4 refused).
int ParamPart_DrawP003(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view, int variant);
// The bottom view (view 2 only) of a box: the plan of P001.
int ParamPart_DrawBoxBottom(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                            int view);
