// A box standing on a neck that rises from a tapered base with a 10 thick base plate, its top
// hatched in the plan. P504 and P540 rectangular: A (0) x B (1) the base, c (2) x d (3) the neck,
// W (4) x D (5) the box, h (6) the taper's top, k (7) the box's bottom, H (8) its height, s (9)
// the hatch scale; the edges the box hides drawn in the linetype given (none: "DASH(01)"). P505
// round: A (0) the base's and c (1) the neck's diameter, W (2) x D (3) the box, h (4), k (5),
// H (6), s (7). No size is tested; views other than 1 and 3 to 6 answer -1.
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

int ParamPart_DrawP504(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view, const wchar_t* hiddenLinetype);
int ParamPart_DrawP505(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
