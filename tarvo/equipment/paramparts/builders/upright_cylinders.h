// Upright cylinders whose round ends show as half ellipses, with bands near open ends and centre
// lines: P351 (variant 1) standing on its lower end and P352 (variant 2) lying along X (D 0,
// L 1, band size n 2); P353 a pipe with a flange pair on top (D 0, F 1, L 2, T 3, n 4); P354 a
// vessel on a cone over a pipe flange of a nominal size (D 0, N 1, L 2, a 3, b 4, n 5). No size is
// tested; views outside 1 to 6, and a variant other than 1 and 2, answer -1 with nothing drawn.
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

int ParamPart_DrawP351(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view, int variant);
int ParamPart_DrawP353(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
int ParamPart_DrawP354(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
