// The collar-and-tube family PQV0107401 to PQV0107407: straight parts along x made of tube runs,
// collars around them and, on some members, a taper to a second tube size and curved tube ends.
// Views 1 to 6 (1 and 2 alike, 3 and 4 end views, 6 the mirror of 5); 0 drawn, -1 refused (a
// required parameter equal to 0, with nothing drawn).
#pragma once

namespace partgeom::kit {
class Sketch;
}

// One tube size. p: left end distance, middle station, right end distance, tube diameter, collar
// diameter, collar half-length, mark input (0107402 and 0107405).
int ParaDraw_PQV0107401(partgeom::kit::Sketch& drawing, const double* p, int view);
int ParaDraw_PQV0107402(partgeom::kit::Sketch& drawing, const double* p, int view);
int ParaDraw_PQV0107405(partgeom::kit::Sketch& drawing, const double* p, int view);
// Two tube sizes. p: left end distance, middle station, right end distance, taper start and
// end, first and second tube diameters, first and second collar diameters, collar half-length,
// mark input (not 0107403).
int ParaDraw_PQV0107403(partgeom::kit::Sketch& drawing, const double* p, int view);
int ParaDraw_PQV0107404(partgeom::kit::Sketch& drawing, const double* p, int view);
int ParaDraw_PQV0107406(partgeom::kit::Sketch& drawing, const double* p, int view);
int ParaDraw_PQV0107407(partgeom::kit::Sketch& drawing, const double* p, int view);
