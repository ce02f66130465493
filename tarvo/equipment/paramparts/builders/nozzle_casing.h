// A cylindrical casing on a base plate with a flanged nozzle on its axis at the -X end and one on
// its top, and behind it along +X a cover, a seal box, two coupling halves, a bearing frame and a
// drive body, P502: L (0) the overall length, a (1) from the end nozzle's face to the origin,
// W (2) the base plate's width, Hc (3) the axis height, Hd (4) the top nozzle's face above the
// axis, 5 and 6 the nominal sizes of the end and top nozzles. No size is tested; views other than
// 1 and 3 to 6 answer -1.
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

int ParamPart_DrawP502(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
