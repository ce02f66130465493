// The direct even connection of equipment to a duct route: the branches of the equipment are
// spread along the side the drawn branch crosses and each is re-routed to its new point by the
// route-edit command KX_REJOB1. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::duct {

// Equipment, the branch piece just drawn or picked between it and its route, pitch value (0
// equal spacing, -1 "1:2:1", above 0 a fixed pitch). True when every branch was re-routed or
// there was nothing to do; false, the drawing unchanged, when a precondition failed. Once the
// branches are taken apart the run always completes: the equipment, the pieces and junction
// parts are unerased and OSMODE bit 0x4000, the hidden-line switch and the drawing-aid values are
// as before, whatever the route-edit command did; it is then false when the route-edit command
// did not end normally for some branch (that branch keeps no record and stays where it was).
bool EvenConnect(host::ObjectId equipment, host::ObjectId piece, double pitch);

// Whether the equipment takes an even connection of ducts: S501 not empty and beginning with "A"
// or "a".
bool IsEvenConnectEquipment(host::ObjectId equipment);

// Hands EvenConnect to the route records' even-connection entry (DuctCore_EvenConnect), which the
// route drag's "均等接続" switch calls; the plug-in does so when it is loaded.
void InstallEvenConnect();

}  // namespace tarvo::duct
