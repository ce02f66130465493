// Two readings of a part's records that the section drawers apply: the height offset $P04 and
// the 3D angle ($3SA, else $3UA) to which a section block is turned.
#pragma once

#include "host/db/ids.h"

// x less the part's $P04 read as a number; x itself when $P04 is empty.
double SubtractP04(host::ObjectId part, double x);

// Turns the block reference to the part's 3D angle e ($3SA, else $3UA; nothing without either):
// of e, e + 180, 180 - e and 360 - e (e taken positive) the first nearest to the reference's
// rotation. A rotation within 1 degree past a multiple of 90 stays; no block reference, nothing.
void SnapSectionRotationTo3DAngle(host::ObjectId part, host::ObjectId reference);

namespace tarvo::section {

// The rotation, in degrees, SnapSectionRotationTo3DAngle gives a reference at rotationDeg for a
// part of 3D angle angleDeg.
double SnappedSectionRotation(double rotationDeg, double angleDeg);

}  // namespace tarvo::section
