// Rectangle symbols W (0) x D (1) about the origin with a symbol inside, and box elevations of
// height H (2) where drawn. Variant 0 stands on the base line with five plan points; variant 1
// is centred with one connection point and eight snap points. Each answers 0 drawn or -1 refused.
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

// P038 and P338: a half-filled diagonal.
int ParamPart_DrawP038(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view, int variant);
// P039 and P339: a short middle line.
int ParamPart_DrawP039(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view, int variant);
// P042: the plain rectangle, its elevations with the point at the top.
int ParamPart_DrawP042(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
// P043: a circle in the rectangle, plan only; H must be positive too; views 0 and below answer
// 0 with nothing drawn.
int ParamPart_DrawP043(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
