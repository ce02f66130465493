// Symbols whose plan is a rectangle or circle with arrow marks at its corners, or a square or
// circle with circles in it. Rectangle codes read W (0), D (1), H (2); circle codes the diameter
// D (0) and H (1); square codes S (0) and H (1). Views 1 and 3 to 6 (box elevations); each
// answers 0 drawn or -1 refused with nothing appended.
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

#define KX_CORNER_ARROW_BUILDER(name) \
    int name(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params, int view)

KX_CORNER_ARROW_BUILDER(ParamPart_DrawP009);  // outward arrows at the four corners
KX_CORNER_ARROW_BUILDER(ParamPart_DrawP010);  // inward wave arrows at the four corners
KX_CORNER_ARROW_BUILDER(ParamPart_DrawP017);  // outward arrows at the two +Y corners
KX_CORNER_ARROW_BUILDER(ParamPart_DrawP018);  // inward wave arrows at the two +Y corners
KX_CORNER_ARROW_BUILDER(ParamPart_DrawP011);  // a circle with outward arrows
KX_CORNER_ARROW_BUILDER(ParamPart_DrawP012);  // a circle with inward wave arrows
KX_CORNER_ARROW_BUILDER(ParamPart_DrawP015);  // a square with two circles side by side
KX_CORNER_ARROW_BUILDER(ParamPart_DrawP016);  // a square with two circles on a diagonal
KX_CORNER_ARROW_BUILDER(ParamPart_DrawP019);  // a plain circle

#undef KX_CORNER_ARROW_BUILDER
