// KX_WIRE_ARCDRAW (円弧配線): a wire between two picked equipment parts, drawn with the wiring
// palette's equipment drag as an arc wire when the parts' connection points lie in line along x
// or y (within 0.5 degrees), else as an L-shaped wire. While the command runs the parts' extended
// connection points are out of their blocks, the bend angle shows 90, and the palette's bend
// controls are disabled; all of it comes back however the command ends. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <vector>

namespace tarvo::wiring {

// The extended connection points (KX_EXTEND_CPOINT) of the parts' block definitions, erased with
// undo recording off while the holder lives and put back when it goes.
class ExtendedPointsTakenOut {
public:
    explicit ExtendedPointsTakenOut(const host::ObjectIdList& parts);
    ~ExtendedPointsTakenOut();
    ExtendedPointsTakenOut(const ExtendedPointsTakenOut&) = delete;
    ExtendedPointsTakenOut& operator=(const ExtendedPointsTakenOut&) = delete;

    const host::ObjectIdList& TakenOut() const { return m_taken; }

private:
    host::ObjectIdList m_taken;
};

void ArcWiringCommand();

}  // namespace tarvo::wiring
