// The distance readout of the flexible-duct route drag in a plan: the drawing-aid settings of
// KxConfig.ini [作図補助], read when the plug-in loads. Main thread only.
#pragma once

class CDrag;

// Switches the drag's readout on with the pipe correction angle (配管補正角度) as the angle grid a
// clicked point is held on from the drag's base point (0 holds none; a typed point is never held),
// the readout's display mode, the coordinate and distance correction values and the display font.
void KDuctCore_EnableRouteReadout(CDrag& drag);
