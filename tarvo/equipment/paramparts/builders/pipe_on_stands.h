// A straight pipe along X with a flange pair at each end, carried by two stands (a base block
// with a saddle), P503: n (0) intermediate connection points along the pipe (truncated), L (1)
// between the flange joints, 2 not drawn, H (3) the axis height, S (4) the nominal pipe size. No
// size is tested and the caller's array is only read; views other than 1 and 3 to 6 answer -1.
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

int ParamPart_DrawP503(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
