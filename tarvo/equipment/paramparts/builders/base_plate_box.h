// A box W (0) x Dp (1) x H (2) on a base plate 25 larger on every side and 25 thick, below the
// base line in the elevations, P513. No size is tested; views other than 1 and 3 to 6 answer -1.
// Views 4 and 6 are drawn as views 3 and 5.
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

int ParamPart_DrawP513(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
