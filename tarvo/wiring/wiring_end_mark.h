// KX_WIRE_ENDMARK: end marks on wires already drawn. The user picks wiring pieces one after
// another; each gets the end symbol chosen in the wiring palette at its free end, as the route
// end draws it when a wire is finished. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::wiring {

// The command: nothing unless the wiring palette exists. Picks are asked with "\n配線を選択:"
// until an empty pick (Escape ends the command unchanged). The palette's end-mark switch (289) is
// on while the marks are drawn and as it was afterwards.
void WireEndMarkCommand();

// The pick filter: 0 accepts a straight wiring piece that at most one part other than straight
// pieces is joined to; 1 rejects anything else (a symbol, equipment, a piece with both ends
// taken by symbols or equipment).
int PickEndMarkWire(host::ObjectId object);

// The end of the piece that gets the mark: with parts joined at its start, its end when that is
// free, else its start; with its start free, its start when parts are joined at its end, else
// the end nearer the pick (its end point when the pick is strictly farther from the start).
host::Point3d EndMarkPoint(const host::Point3d& start, const host::Point3d& end, bool joinedAtStart,
                           bool joinedAtEnd, const host::Point3d& pick);

}  // namespace tarvo::wiring
