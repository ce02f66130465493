// Plain boxes W (0) x D (1) x H (2): P514 its plan drawn as four lines, P515 as a polyline,
// hatched when F (3) is not 0. W, D or H not positive refuse every view with -1; so do view 2 and
// any number outside 1 to 6.
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

int ParamPart_DrawP514(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
int ParamPart_DrawP515(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
