// The route start's ties to the linked plan or section drawing, and two palette services the
// start uses. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

class CDuctView;

namespace tarvo::duct {

struct RouteStartCall;

// No object of the linked document is tied to the route (the palette's linked object and point).
void ClearLinkedObject();
// A section start: the route frame's offset measured from the origin of the located object's
// plan counterpart, unless that counterpart is a piece running oblique to the section.
void TakeSectionPlaneOffset(RouteStartCall& call);
// An equipment start: the link point of the equipment's counterpart in the linked document.
void TakeEquipmentLink(RouteStartCall& call);
// A riser-symbol start: the counterpart and its link point, when the counterpart is a piece.
void TakeRiserSymbolLink(RouteStartCall& call);
// A start at w on a piece: the counterpart and its point corrected for the view direction, and
// the section record of the plan given the piece and w.
void TakePieceLink(RouteStartCall& call, const host::Point3d& w);
// A sloped start in a plan: the section start point from the plan block of the part joined at
// the piece's far end.
void TakeSlopedFarEnd(RouteStartCall& call, const host::Point3d& farEnd);

}  // namespace tarvo::duct

// Plan drawing: the palette's FL takes S401 of the riser symbol's counterpart in the linked
// section. 0 taken; -1 without a counterpart or a level (the palette unchanged).
int DuctCore_TakeRiserHeightFromLink(host::ObjectId symbol, CDuctView* palette);

// The palette's route table formed again from its choices and the route's line settings made
// current by mode (DuctCore_ApplyRouteProfile flags). -1 without a palette or a table.
int DuctCore_ApplyRouteProperties(CDuctView* palette, int mode);
