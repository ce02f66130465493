// A rectangular stub from the origin along plan -Y ending in a flat flange, P050 and its
// variants: W (0) the width, L (1) the length, H (2) the height (centred on y = 0 in the
// elevations), m4 (3) the flange margin of variant 4. The flange stands out 100 (variant 1 and any
// other), 20 (2), 50 (3) or m4 (4) on every side. W or L not positive, or m4 not positive for
// variant 4, refuse every view with -1; so does a view other than 1 and 3 to 6.
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

int ParamPart_DrawP050(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view, int variant);
