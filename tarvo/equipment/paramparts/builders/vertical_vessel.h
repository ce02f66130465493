// The vertical vessel P511: a shell of diameter D (0) between 2:1 heads, Ht (3) tall from the
// bottom of the lower head, which stands B (5) above the base line on two legs with base plates;
// a flanged nozzle of nominal size N1 (1) on the -X side, G (4) below the top, continuing as a
// capped extension E (6) beyond the shell, and one of size N2 (2) towards plan +Y. Views 1 and 3
// to 6 (4 and 6 the elevation mirrored); any other answers -1.
#pragma once

namespace partgeom::kit {
class Sketch;
class ParamView;
}  // namespace partgeom::kit

int ParamPart_DrawP511(partgeom::kit::Sketch& sketch, const partgeom::kit::ParamView& params,
                       int view);
