// The module-wide values of the wiring drag move.
#include "tarvo/equipment/tools/routemove/wire_drag_state.h"

namespace tarvo::equipment {

WireDragState*& CurrentWireDrag()
{
    static WireDragState* running = nullptr;
    return running;
}

int& WireCorrectionAngle()
{
    static int angle = 15;
    return angle;
}

}  // namespace tarvo::equipment
