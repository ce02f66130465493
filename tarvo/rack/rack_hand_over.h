// A cable-rack route between the two documents of a linked plan/section pair: the counterpart of a
// route just drawn built in the other document, and the rack palette's level and up/down state
// when a drag starts on a piece whose counterpart lies in the other document. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

class CCRackView;
struct dragdata;

namespace tarvo::rack {

// Set for the whole run of HandOverRackRoute; the plan counterparts of section pieces read it.
extern bool RackHandOverFlag;

// Builds the counterpart of the route just drawn (pieces, in order) in the other document of the
// linked pair; nothing outside a pair. The palette's linked object is cleared first. Drawn in the
// section: a floor-level line at the drag point there; then, when the route has more than two
// pieces or holds a "KK" or "RB" piece, the rack route entry builds the plan pieces with 3D
// updates suspended, and the pieces it collected join the route group (kind 4) of the first of
// them in the plan, their slopes recomputed. Drawn in the plan: the objects the handle texts name
// are erased in the section document, the route's section is drawn there (DrawCableRackSection,
// view angle "A" 0, "B" 270, "C" 180, "D" 90, else 0), and the counterpart of the last piece
// becomes the palette's linked object, the section view centred on it with a floor-level line at
// the palette's height. The current document, and every lock, come back on every path.
void HandOverRackRoute(dragdata& drag, const host::ObjectIdList& pieces,
                       const host::StringList& erase, CCRackView& palette);

// A drag starting in the plan on a piece whose counterpart lies in the section: the palette's
// level from the counterpart's free end (or its height text when both ends are joined) and, for
// a section direction looking along the piece (90 or 270 degrees), the up/down state (0 "上"
// when the level shown lies above the new level, else 3 "下"). Nothing in a section document or
// without a counterpart. 0.
int UpdateRackPaletteFromSectionPiece(host::ObjectId piece, CCRackView& palette);

// The slope-direction state of the palette from the section counterpart of the piece, by the
// direction letter (the counterpart's own when it has one, else "A") and the direction of the
// counterpart towards its joined end. True when both ends of the counterpart are joined; false
// without a counterpart.
bool GetRackSectionSlopeDirection(host::ObjectId piece, CCRackView& palette);

// Back to the state at load.
void ResetRackHandOver();

}  // namespace tarvo::rack
