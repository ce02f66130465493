// Legend marking of wiring: picked wiring pieces made legend samples (their wire kind and
// line-type wire name kept in KX_WIREHANREI, painted in the legend colour) and released again,
// and the selections these and the confirmation copies work on.
#pragma once

#include "host/db/ids.h"

namespace kxplot {

// Legend wiring of the working drawing: mode 0 asks the user to pick, mode 1 takes the
// pick-first set, else all entities. Pieces with a part name not beginning "RB" and a
// KX_WIREHANREI record of more than three elements. 0; -1 when none was found.
int SelectLegendWires(int mode, host::ObjectIdList& legends);

// Asks the user to pick wiring: visible wiring pieces (not "RB") whose block holds exactly two
// connection points, and the visible riser and stub-out parts. 0 when a piece was taken, else -1.
int SelectWiresForLegend(host::ObjectIdList& wiring, host::ObjectIdList& riserParts);

// 1 when a length point of the piece meets (in plan) a connection point of one of the parts.
int IsWireAtRiserPart(host::ObjectId wiring, const host::ObjectIdList& riserParts);

// Makes each route-line piece ("RT...") with two distinct route ends and two length points a
// legend: KX_WIREHANREI = kind text ("U-" at a riser or stub-out part), line-type wire name,
// "1" when at such a part with a CONTINUOUS line else "0", its former colour index; painted in
// the legend colour. Others are passed over.
void MakeWireLegends(const host::ObjectIdList& wiring, const host::ObjectIdList& riserParts);

// Releases legend wiring: the default wiring colour, KX_WIREHANREI removed.
void ClearWireLegends(const host::ObjectIdList& legends);

}  // namespace kxplot
