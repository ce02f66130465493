// A unit on a two-plate base, P516: a body A wide with a rectangular outlet A x B and its flange,
// a shaft stub, a side column, a rear block, hubs and, in the side view, a rear and a shaft circle
// pair joined by tie lines. W (0) x L (1) the base, A (2), B (3), C (4) the shaft stub's length
// and the shaft circle's diameter, E (5) from the outlet's axis to the shaft's, X (6) the body's
// centre line, Y (7) the outlet's axis from the base's front edge, H (8) the shaft's height, K (9)
// the outlet's length, t (10, its integer part) the arrangement: 1 outlet up, 2 horizontal above
// the shaft, 3 below. No dimension is tested (zero or negative sizes draw degenerate or inverted
// geometry); t outside 1 to 3 and views outside 1 to 6 answer -1.
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

int ParamPart_DrawP516(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
