// ARRANGE_NOZZLE: the pick of the nozzles' seat (a circle or arc, nested in the equipment or not),
// a section figure of the equipment asked of Tarvo.arx when the pick finds none, and the
// placement of the pending rows, after which nozzles placed in a section figure are carried over
// by the queued REFLECT_PLANE_NOZZLE and DELETE_SECTION_FIGURE.
#pragma once

namespace kxnozzle {

void ArrangeNozzleCommand();

}  // namespace kxnozzle
