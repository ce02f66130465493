// The process equipment codes: horizontal assemblies of bodies, casings, nozzles and bases
// (PQV0103901, PQV0104001, PQV0104101), the body with bed, side box and outlet stub
// (PQV0105001), the horizontal vessels with an outer layer (PQV0106001, PQV0106101) and the
// flanged body with a top branch (PQV1003101). Views 1 to 6 as the dispatcher numbers them; 0
// drawn, -1 refused (what was drawn before a refusal stays, and no connection point follows it).
#pragma once

namespace partgeom::kit {
class Sketch;
}

// p: first body, nozzle size and body length, second body, base width, (unread), second body
// length, base length. Another view draws only the connection point.
int ParaDraw_PQV0103901(partgeom::kit::Sketch& drawing, const double* p, int view);
// p: inlet, casing, second body, heights, second body length, its position, base width, frame
// width. Another view draws only the connection point.
int ParaDraw_PQV0104001(partgeom::kit::Sketch& drawing, const double* p, int view);
// p: body heights, casing, second body, link block, casing drop, second body length, body
// width, frame length, plan depths. Another view draws only the connection point.
int ParaDraw_PQV0104101(partgeom::kit::Sketch& drawing, const double* p, int view);
// p: body size, bed width, body height, outlet size, stub box size (0 none), body depth, stub
// length. Another view draws only the connection point.
int ParaDraw_PQV0105001(partgeom::kit::Sketch& drawing, const double* p, int view);
// p: shell diameter, nozzle size, half the shell length, nozzle position, layer start, layer
// thickness; 0 as the diameter or the nozzle size refuses. Another view draws only the
// connection point. PQV0106101 adds a flange pair in the shell near the left head.
int ParaDraw_PQV0106001(partgeom::kit::Sketch& drawing, const double* p, int view);
int ParaDraw_PQV0106101(partgeom::kit::Sketch& drawing, const double* p, int view);
// p: overall length, left face to branch, neck end, nominal pipe size, end cylinder length,
// middle diameter, end cylinder diameter, each above 0. Another view draws the front.
int ParaDraw_PQV1003101(partgeom::kit::Sketch& drawing, const double* p, int view);
