// A grid of equal units with circular faces: n (0) columns along +X and m (1) rows along -Y (each
// the integer part of the value + 0.01), a (2) x b (3) the cell, T (4) the body's height, N (5)
// the neck and face plate above it. P506 six circles and six diameters per cell, one connection
// point per cell; P507 three circles, two points per cell. No size is tested; views other than
// 1 and 3 to 6 answer -1.
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

int ParamPart_DrawP506(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
int ParamPart_DrawP507(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
