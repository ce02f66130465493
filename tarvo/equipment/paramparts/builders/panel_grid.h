// A box built of square panels of one pitch, P501: X (0) panels along plan X, Y (1) along Y,
// Z (2) rows in height (counts may be fractional, the last panel of a row then narrower), pitch g
// (3), base members h (4) high. Every wall and roof panel gets a connection point. No size is
// tested; views other than 1 and 3 to 6 answer -1.
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

int ParamPart_DrawP501(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
