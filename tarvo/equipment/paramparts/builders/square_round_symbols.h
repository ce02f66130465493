// Plan symbols inside a square or a circle of side or diameter A (0) with box elevations in views
// 3 to 6 (view 2 refused). Heights: index 1, except P029 (centre circle d 1, height 2) and P032,
// P132 (inner circle B 1, also the height). Each answers 0 drawn or -1 refused.
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

#define KX_SQUARE_ROUND_BUILDER(name) \
    int name(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params, int view)

KX_SQUARE_ROUND_BUILDER(ParamPart_DrawP028);  // square with a small centre circle
KX_SQUARE_ROUND_BUILDER(ParamPart_DrawP029);  // square with a centre circle of diameter d
KX_SQUARE_ROUND_BUILDER(ParamPart_DrawP030);  // plain circle
KX_SQUARE_ROUND_BUILDER(ParamPart_DrawP031);  // circle with a diagonal cross
KX_SQUARE_ROUND_BUILDER(ParamPart_DrawP032);  // square with lines from its corners to a circle
KX_SQUARE_ROUND_BUILDER(ParamPart_DrawP132);  // as P032 with the circle 0.7 as large
KX_SQUARE_ROUND_BUILDER(ParamPart_DrawP033);  // circle with an inscribed triangle
KX_SQUARE_ROUND_BUILDER(ParamPart_DrawP034);  // as P033, the triangle filled
KX_SQUARE_ROUND_BUILDER(ParamPart_DrawP035);  // circle with two inner circles

#undef KX_SQUARE_ROUND_BUILDER
