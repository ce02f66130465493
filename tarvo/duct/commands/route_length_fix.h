// The standard-length fix of straight rectangular duct pieces (KX_DUCT_RTFIX) and the piece
// pick it shares with the height difference. Main thread only, inside the command.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::duct {

// 1 when point is not farther from start than from end (a point halfway counts as nearer the
// start), else 0: the joint direction the piece's redraw is given.
int JointDirectionFlag(const host::Point3d& point, const host::Point3d& start,
                       const host::Point3d& end);

}  // namespace tarvo::duct

// Picks straight rectangular duct pieces until an empty answer or a cancel; the last one picked
// is the chosen piece, shown highlighted while the pick runs. prefixLength 3 accepts "RTM" names
// only, 2 every name beginning "RT". Locked-layer pieces, other shapes and other entities are
// ignored without a message. 5100 after an empty answer with a piece chosen; -5002 after a
// cancel (out set when a piece was chosen before it); -5001 when the input ended without one.
int ChgeComn_PickRectDuctPiece(host::ObjectId& out, int prefixLength);

// KX_DUCT_RTFIX: repeats pick, direction point and standard length, redrawing each double-line
// rectangular piece with its joints at that length counted from the end away from the point.
// S403 only offers the default and is never written. A cancel at any prompt ends the command.
void ChgeComn_FixStandardLength();
