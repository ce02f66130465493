// The side offset of a rectangular duct picked off its axis, which the edit keeps in its state,
// and the side of a point to a part's axis. Main thread only, inside the route edit.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

struct dragdata;

namespace tarvo::routeedit {

// Resets the side offset of the edit state and, for a square duct ("KAKU" by S016, else S041)
// outside the slope-elbow connect move, computes it from the size (S121; S122 in a section
// drawing): 1 computed, 0 left reset.
int PrepareSquareDuctSideOffset(host::ObjectId part, const host::Point3d& point);
// With a non-zero duct link kind, the side offset fields of the edit state: half the size, the
// run direction from the part's first two connection points and its opposite, the normal on
// the point's side and the offset along it. Returns 1.
int ComputeSquareDuctSideOffset(int linkKind, host::ObjectId part, const std::wstring& sizeText,
                                const host::Point3d& point);

// The side of the point (2 left of or on the line, 1 right) to a route piece's line from its
// first to its second connection point, or for another part to the line from its position in the
// direction of the other part's first two connection points; -1 when the part whose points are
// used has fewer than two.
int SideToPartAxis(host::ObjectId part, const host::Point3d& point, host::ObjectId other);
// The side of the point (2 left of or on the line, 1 right) to the line in the direction of A's
// first two connection points through the end of B that faces A (SelectConnectionEnd; B's second
// point when its first does not face A); -1 when A or B has fewer than two connection points.
int SideToConnectionAxis(dragdata* drag, host::ObjectId a, host::ObjectId b,
                         const host::Point3d& point);

}  // namespace tarvo::routeedit
