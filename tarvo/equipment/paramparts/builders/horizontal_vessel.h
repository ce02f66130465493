// The horizontal vessel P510: a shell of diameter D (0) and length L (3) between 2:1 heads, on two
// supports S (5) apart over foundation blocks, its axis H (6) above the base line, with a flanged
// nozzle of nominal size N1 (1) on the -X end continuing as a capped extension E (4) beyond the
// vessel end and one of size N2 (2) on the +X end. Views 1 and 3 to 6; any other answers -1.
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

int ParamPart_DrawP510(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
