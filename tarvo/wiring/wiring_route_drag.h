// KX_MAKE_WIRING: one wiring route drawn by a drag whose notifications the wiring palette takes;
// each point goes to the drag engine's step handler in charge, Enter or Escape finishes the route
// and groups what was drawn, and a route that ends at equipment without a panel number (or with
// end symbols off) goes on from that equipment. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/ui/message.h"

class CDrag;
class CWiringView;
struct dragdata;

namespace tarvo::wiring {

void MakeWiringCommand();
// The drag's distance readout on, with the program's drawing aids.
void EnableWiringReadout(CDrag& drag);
// The drag messages on the palette; false for other messages.
bool HandleWiringDragMessage(CWiringView& palette, host::Message& m, host::LResult& result);
// One route group of the route list merged with the groups met; -1 skips it.
void GroupDrawnWiring(CWiringView& palette, int flag);

}  // namespace tarvo::wiring

// The route end (wiring_route_end.cpp): with the end-mark switch on and an end part chosen, the
// end symbol at the last piece's end, turned along it, appended to route; with QMTOOL123 on it
// takes the last part's link, attributes (plus the end-symbol item "$PEM") and route group. A
// route of only the piece it began from gets it only at a drag ended without a point, at the end
// nearer the rubber line's start.
void FinishWiringRoute(dragdata& drag, host::ObjectIdList& route, CWiringView& palette);
