// Parts drawn in their plan only (view 1; every other view refused with -1): a circular head
// with a stem (P020: D 0, L 1), two parallel lines (P023: W 0, D 1), a body on a base (P024:
// W 0, H 1), and two outlines of a body with end connections and a neck, which test none of
// their values (P241 to P244 up to index 14, P251 up to index 25).
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

int ParamPart_DrawP020(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
int ParamPart_DrawP023(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
int ParamPart_DrawP024(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
// Variants 1 and 3 have the taller end on the right, 2 and 4 on the left; others refused.
int ParamPart_DrawP241(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view, int variant);
int ParamPart_DrawP251(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
