// kx_PidInPSym: the placement drag of the P&ID point symbols. A preview of PIDSYM_SW follows the
// cursor at the palette's angle; a picked point places one symbol with the palette's equipment
// records and queues the command again, so symbols follow one another until Esc; from the second
// symbol of a run on the undo keyword takes the last one back. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

class CDrag;
struct dragdata;

namespace kxpid {

// Appends a reference of PIDSYM_SW at point to the drag (which owns it), on "_kx_s" with the
// palette's angle: 1 added; 0 without the block or a reference.
int PidAddSymbolPreview(CDrag& drag, const host::Point3d& point);

// Moves the drag's preview reference to the drag's point, turned by angleDeg.
void PidMoveSymbolPreview(dragdata& data, double angleDeg);

// The drag's callbacks.
int PidOnPlaceAccepted(dragdata* data);
int PidOnPlaceCancelled(dragdata* data);
void PidOnPlaceUpdate(dragdata* data);
void PidOnPlaceUndo(dragdata* data);

// The command: nothing before kx_Pid made the palette, or without a usable symbol block.
void PidInPSym_Command();

}  // namespace kxpid
