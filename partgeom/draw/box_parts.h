// The box-shaped parts: P001 (a plain box), PQV9000101 and PQV9000301 (boxes standing on the
// reference plane with connection points set in from the corners), PQV9000201 (a square box
// reaching down, with a round opening) and PQV9000401 (a box on a tapered pedestal and base
// plate). Views as the dispatcher numbers them; 0 drawn, -1 refused.
#pragma once

namespace partgeom::kit {
class Sketch;
}

// p: W, D, H. Views 1 and 3 to 6.
int ParaDraw_P001(partgeom::kit::Sketch& drawing, const double* p, int view);
// p: width, depth, height, set-in of the corner points. Views 1 to 6.
int ParaDraw_PQV9000101(partgeom::kit::Sketch& drawing, const double* p, int view);
int ParaDraw_PQV9000301(partgeom::kit::Sketch& drawing, const double* p, int view);
// p: side of the square, depth below the reference plane. Views 1 to 6.
int ParaDraw_PQV9000201(partgeom::kit::Sketch& drawing, const double* p, int view);
// p: plate W and D, middle box W and D, top box W and D, pedestal top, top box underside, top
// box height, hatch scale (0 or less: none). Views 1 and 3 to 6.
int ParaDraw_PQV9000401(partgeom::kit::Sketch& drawing, const double* p, int view);
