// Cylindrical bodies lying along X with a flange pair at each of two joints (D 0, F 1, L 2 between
// the joints, E1 3, E2 4, T 5 half a pair's thickness, band size n 6): P355 with both ends open,
// each a half ellipse with an optional band; P356 closed on the -X side by a blind pair. No size
// is tested; views outside 1 to 6 answer -1 with nothing drawn.
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

int ParamPart_DrawP355(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
int ParamPart_DrawP356(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
