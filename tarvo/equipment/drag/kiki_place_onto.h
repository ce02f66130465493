// The route work of a placement on what the user pointed at: a route part is cut into the route
// piece or symbol it was placed on; a part placed alone replaces the equipment or is connected
// into the route piece it was placed on. Main thread only.
#pragma once

#include "host/db/ids.h"

class CKikiDlg;

namespace tarvo::equipment {

// The route pieces made or touched by the placement of part on located (none when nothing was
// located or the palette's mode asks for no route work). A route part placed on a route symbol
// while the palette offers the riser centre puts the palette's command-menu entry back, and one
// taking a symbol's place is named as the symbol of the current view is.
host::ObjectIdList PlaceOntoLocated(CKikiDlg& palette, host::ObjectId located,
                                    host::ObjectId part);

// Whether the placement the palette is about to make lands on a section drawing's route and is
// made in the plan too: a route part on a section route piece, or (with the option to draw parts
// on sections) a pipe part or duct fitting on a section route symbol.
bool PlacesOnSection(const CKikiDlg& palette);

// A route part placed on a route piece of a section drawing (or on a route symbol there, which
// the route-symbol steps kept or replaced): a section piece is cut and the
// part is made in the plan in the view the section-route table gives, cut into the plan route and
// linked with its section twin; a duct part is drawn in the plan as the parts dialog's fitting in
// the plan view (at a slant the table has no view for: the side it faces). False when the plan
// has no drawing of a pipe part for that view: the user was told and the placement is undone
// back to the undo mark set at the accepted point.
bool PlaceOntoSection(CKikiDlg& palette, host::ObjectId located, host::ObjectId part);

}  // namespace tarvo::equipment
