// The route start's ties to the linked plan or section drawing, and two palette services the
// start uses. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <string>

namespace tarvo::duct {
struct DuctPaletteModel;
}

namespace tarvo::duct {

struct RouteStartCall;

// No object of the linked document is tied to the route (the palette's linked object and point).
void ClearLinkedObject();
// A section start: the route frame's offset measured from the origin of the located object's
// plan counterpart, unless that counterpart is a piece running oblique to the section.
void TakeSectionPlaneOffset(RouteStartCall& call);
// An equipment start: the link point of the equipment's counterpart in the linked document.
void TakeEquipmentLink(RouteStartCall& call);
// A riser-symbol start at w: the counterpart, when it is a piece, and as its point the stored
// section start point when useStoredPoint, else the link point with the x of w (kept whole for
// the section direction "F", where the section runs oblique to the plan).
void TakeRiserSymbolLink(RouteStartCall& call, const host::Point3d& w, bool useStoredPoint);
// The section direction list of the palette takes the letter (added when missing), and the
// letter the list's selection stands for ("A" to "D", "F"; "A" without a selection).
void SelectSectionDirection(tarvo::duct::DuctPaletteModel& palette, const std::wstring& letter);
std::wstring SectionDirectionOf(tarvo::duct::DuctPaletteModel& palette);
// A start at w on a piece: the counterpart and its point corrected for the view direction, and
// the section record of the plan given the piece and w.
void TakePieceLink(RouteStartCall& call, const host::Point3d& w);
// A sloped start in a plan: the section start point from the plan block of the part joined at
// the piece's far end.
void TakeSlopedFarEnd(RouteStartCall& call, const host::Point3d& farEnd);

}  // namespace tarvo::duct

// Plan drawing: the palette's FL takes S401 of the riser symbol's counterpart in the linked
// section. 0 taken; -1 without a counterpart or a level (the palette unchanged).
int DuctCore_TakeRiserHeightFromLink(host::ObjectId symbol, tarvo::duct::DuctPaletteModel* palette);

// Section drawing: the palette's section direction takes the direction letter of the KX_PLANE
// record of the symbol's plan counterpart (unchanged without a counterpart or a letter). 1 when
// a section start point is stored for the route (SetSectionRouteStartPoint), which the start
// then ties to the counterpart; 0 otherwise, and outside a section drawing.
int DuctCore_TakeRiserSideFromLink(host::ObjectId symbol, tarvo::duct::DuctPaletteModel* palette);

// The palette's route table formed again from its choices and the route's line settings made
// current by mode (DuctCore_ApplyRouteProfile flags). -1 without a palette or a table.
int DuctCore_ApplyRouteProperties(tarvo::duct::DuctPaletteModel* palette, int mode);
