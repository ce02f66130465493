// The live preview of a duct route at the joint being dragged: the pieces the finished route
// will get there (straight pieces, elbows, tees, crosses, hoppers, transitions, risers, slopes
// and level changes), chosen by the preview situation the drag callbacks decide. Main thread
// only.
#pragma once

#include "host/geom/fwd.h"

class CDrag;
namespace tarvo::duct {
struct DuctPaletteModel;
}

// Replaces the whole preview list of drag (old pieces deleted, their block definitions erased
// when nothing refers to them) by the pieces of situation 0 to 26 at the points a to e (a the
// joint of a corner, b and c the far ends of its legs; d and e further legs or reference points,
// origin points where the situation has none). Each piece is appended enabled under its piece
// text, the tag, one blank and the reference, in the situation's order; the situation's
// visibility rules then show or hide pieces by list position. The situation is stored as the
// engine's current preview situation even when it builds nothing (24, and any value outside 0
// to 26). palette may be null: its switches read as off. Returns 0.
int DuctCore_DrawRoutePreview(int situation, CDrag* drag, const host::Point3d& a,
                              const host::Point3d& b, const host::Point3d& c,
                              const host::Point3d& d, const host::Point3d& e,
                              tarvo::duct::DuctPaletteModel* palette);
