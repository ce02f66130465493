// Vessels with one flanged nozzle on top whose pipe and flange come from its nominal size: P508 a
// horizontal cylinder with half-ellipse heads centred on the origin (D 0, S 1 the nozzle size,
// L 2, N 3 the nozzle height over the shell), P509 a box on a frame of legs (S 0, W 1, B 2, H 3,
// K 4 the leg height, N 5). No size is tested; views other than 1 and 3 to 6 answer -1.
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

int ParamPart_DrawP508(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
int ParamPart_DrawP509(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
