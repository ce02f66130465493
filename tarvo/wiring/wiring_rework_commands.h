// The commands that rework wiring already drawn: KX_WIRING_CHANGE re-types whole wires with the
// wiring palette's kind and height, KX_WIRING_LTYPE gives whole wires the drawing's current
// linetype and KX_WIRE_HEIGHT takes a height from the drawing into the palette. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::wiring {

// The pieces of the wire a piece belongs to: the piece and the runs from its connection points
// up to equipment, branches and symbols that end them.
host::ObjectIdList WireOf(host::ObjectId piece);

// Gives one piece (a block reference) the drawing's current linetype, and every line and arc of
// its block definition the same; its other members keep theirs. False when it cannot be opened.
bool GiveCurrentLinetype(host::ObjectId piece);

// KX_WIRING_CHANGE: the selected wiring pieces (block references with KX_LINK and KX_ATTR), one
// per wire in selection order, each re-typing its own wire; the command then queues itself
// again. A cancelled or empty selection ends it; without the palette nothing changes.
void WiringChangeCommand();
// KX_WIRING_LTYPE: single picks until Escape; the wire of each picked wiring piece takes the
// current linetype, anything else is passed over and the pick asked again.
void WiringLineTypeCommand();
// KX_WIRE_HEIGHT: the palette's height pick; nothing while the palette does not exist.
void WireHeightCommand();

}  // namespace tarvo::wiring
