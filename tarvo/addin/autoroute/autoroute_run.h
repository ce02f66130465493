// The automatic routing run: KX_AUTOROUTE_RUN's selection of equipment and pick of a route
// piece, the preparation of each piece of equipment's port, diameter and height, the run that
// serves the free ends first and then the tees, and the clean-up after every run. Main thread
// only.
#pragma once

#include <string>

namespace tarvo::addin::autoroute {

// KX_AUTOROUTE_RUN.
void AutoRouteCmd_Run();
// KX_AUTOROUTE_REDRAW: a repeat with changed settings on the remembered route piece.
void AutoRouteCmd_Redraw();

// Ports, diameters and heights of the equipment for the route's series and product; false
// (with its message) when no equipment has a connection point.
bool PrepareAutoRouteEquipment(const std::wstring& series, const std::wstring& product);
// Every branch of the run computed and drawn; false without dialog or pipe palette.
bool RunAutoRoute();
// Ends a run: the drag's notifications off, the lists emptied unless a repeat is pending, the
// dialog enabled again, the posted messages dispatched and the palette hidden again when it
// was hidden before.
void ResetAutoRoute();

}  // namespace tarvo::addin::autoroute
