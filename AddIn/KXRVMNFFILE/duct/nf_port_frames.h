// The port directions and up vectors of every duct element of the lines: directions from each
// element's points, up vectors carried along each line from element to element, by the port
// kind of the element, and the branch frame of the LJD440 tee.
#pragma once

#include "host/geom/point_vector.h"

namespace kxrvmnf {
class NfLineTable;
}

void NfLine_SetPortFrames(const kxrvmnf::NfLineTable& lines);
// D1, D2, D3 (and the LJD440 branch direction) of element; previous -1 for none. The points are
// the caller's copies, which the sloped-elbow rules may move.
void NfDuct_SetPortDirections(host::Point3d start, host::Point3d end, host::Point3d middle,
                              int element, int previous);
// U1, U2, U3 of element (and the LJD440 branch up vector); carried is the up vector handed along
// the line, updated as the element's kind says.
void NfDuct_SetPortUpVectors(const host::Point3d& start, const host::Point3d& end,
                             const host::Point3d& middle, int element, int previous,
                             host::Vector3d& carried, bool firstInLine);
// The LJD440 branch up vector; out is the vector the tee's third port takes as U3.
void NfDuct_SetTeeBranchUpSloped(int element, host::Vector3d& out);
void NfDuct_SetTeeBranchUpLevel(int element, host::Vector3d& out);
