// What is still due at the end of a wiring route: the end symbol chosen in the palette's end-part
// list, placed at the route's free end and turned along its last piece. FinishWiringRoute itself
// is declared in wiring_route_drag.h, where the palette's drag calls it. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

class CWiringView;

namespace tarvo::wiring {

// 0 when the end-mark switch (289) is off or no end part is chosen (287), else the chosen row + 1.
int WantedEndSymbol(const CWiringView& palette);

// The drawing of an end part: the listed path, or, when an order file named the part, its first
// drawing ("<name>-01.dxf").
std::wstring EndPartDrawing(const std::wstring& listed);

// How an end symbol lies for a route running in direction degrees: whole degrees 91 to 270
// inclusive turn it over (rotation + 180, taken below 360, x scale negative).
struct EndSymbolPose {
    double rotationDeg = 0.0;
    bool mirrored = false;
};
EndSymbolPose EndSymbolPoseFor(const host::Point3d& from, const host::Point3d& to);

// The records of an end symbol placed after the route's last part: with QMTOOL123 on it takes
// that part's link, its attributes with the end-symbol item and its route group; else none and
// no group (a group it was put in is left).
void GiveEndSymbolRecords(host::ObjectId symbol, host::ObjectId last);

}  // namespace tarvo::wiring
