// The riser at the end of a pipe route ended with Esc: the riser symbol the palette inserted at
// the route end is tied into the route through the engine's fitting preview and commit, the
// former last piece is rebuilt up to the new fitting and the route is regrouped here and in the
// linked drawing. In the drain-part mode (requests 800 to 899) the drain part found for the
// route end gives the riser its records and, from 850 on, is inserted itself. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

struct dragdata;
class CPipeView;
namespace host {
class Line;
}

// The fitting candidates of the riser end at point for part (kind 7 the riser tee and bends, 9
// the palette's slope table), built into the drag's preview set; lastFlag takes the upward and
// downward views of a riser running both ways. 0.
int PipeComn_MakeFittingPreview(int shapeIndex, int partKind, int flag, dragdata* drag,
                                const host::Point3d& point, CPipeView* palette, host::ObjectId part,
                                bool lastFlag);
// Of those candidates the one of the palette's riser connection mode shown along line: 0 the
// tee ("SPU1"), 1 the bend up ("SPU"), 2 the bend down ("SPD", turned by 180 degrees); the
// reducer follows where the sizes differ. 0; -1 when the set has no such candidate.
int PipeComn_PlaceRiserSymbolPreview(dragdata* drag, CPipeView* palette, host::Line* line,
                                     host::ObjectId part, int flag);

// The drain part of a route end: its name, folder (a path without extension), height text and
// pipe number.
struct DrainPartFound {
    std::wstring name;
    std::wstring folder;
    std::wstring height;
    std::wstring pipeNumber;
};
// 0 when a drain part was found for the palette's route end; non-zero otherwise.
int PipeComn_LookupDrainPart(CPipeView* palette, DrainPartFound& found);

// Ties the riser symbol riser (inserted at riserPoint, the first element of the palette's route
// part list) to the route's former last piece; the parts made are appended to that list.
void PipeComn_InsertRiserEnd(dragdata* drag, CPipeView* palette, const host::Point3d& riserPoint,
                             host::ObjectId riser, host::ObjectId formerLast);

namespace tarvo::pipe {

// The customer's drain-part table has no format of its own in the suite: without a routine
// registered here every look-up answers "not found" and the riser of a drain-part end is
// removed. Null withdraws; the process reset empties it.
using DrainPartLookup = int (*)(CPipeView* palette, DrainPartFound& found);
void SetDrainPartLookup(DrainPartLookup lookup);

}  // namespace tarvo::pipe
