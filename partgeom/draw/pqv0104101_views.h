// PQV0104101's side views, drawn apart from its plan, bottom, front and back views.
#pragma once

namespace partgeom::kit {
class Sketch;
}

// Views 3 and 4 of PQV0104101: 0 drawn, -1 refused (view 4 only).
int DrawPQV0104101SideView(partgeom::kit::Sketch& drawing, const double* p, int view);
