// Neighbours of duct elements and the small geometry tests of the duct conversion: which
// elements touch an element's ends or middle, end-to-end matches, exchanging ends, the crossed
// elbow sizes, turn codes and vectors, side vectors, turns in a plane and the previous member of
// a line. They work on the run's element lists by index; points coincide within 0.5.
#pragma once

#include "host/geom/fwd.h"

#include <array>
#include <vector>

struct NfDuctLink;
namespace kxrvmnf {
class NfLineTable;
}

using NfNeighbourList = std::vector<NfDuctLink>;

// The elements whose start (or end, unless an LJD140 or LJD150) touches the start (end 0) or end
// (end 1) of element index; in 3D when asked and both carry heights. Returns their number.
int NfDuct_FindEndNeighbours(int index, int end, NfNeighbourList& neighbours, bool in3d);
// Whether NfDuct_FindEndNeighbours would find any: the search ends at the first, so a point
// where many copies of a part lie one upon another is answered without testing them all.
bool NfDuct_HasEndNeighbour(int index, int end, bool in3d);
// The elements with an end on the element's middle point in plan. Returns their number.
int NfDuct_FindMidNeighbours(int index, NfNeighbourList& neighbours);
// Flags 0-3: b's start with c's start, b's start with c's end, b's end with c's start, b's end
// with c's end (NfGeo_SamePoint in the mode); flags 4-7 the same with d (all false for d -1).
bool NfDuct_EndMatches(int mode, int b, int c, int d, std::array<bool, 8>& flags);
// Exchanges start and end in plan (mode 0), in height (1) or both (2); sets the ends-swapped flag
// for every mode.
void NfDuct_SwapEnds(int index, int mode);
// 0 when the elbow's width and height were exchanged to follow a crossed previous duct, 1 when the
// rule does not apply, -1 for a negative element index.
int NfDuct_SwapCrossedElbowSizes(int previous, int index);
// The turn at p3 on the way from p1 to p2: modes 1 and 2 in plan (0 none, 1 left, 2 right),
// modes 3 and above by height (3 up, 4 down, 5 step), 0 for modes 0 and below.
int NfGeo_TurnCode(const host::Point3d& p1, const host::Point3d& p2, const host::Point3d& p3,
                   int mode);
// The turn's vector: (0,1,0) left, (0,-1,0) right, (0,0,1) up, (0,0,-1) down, zero otherwise;
// true for codes 1 to 5.
bool NfGeo_TurnVector(const host::Point3d& p1, const host::Point3d& p2, const host::Point3d& p3,
                      int mode, host::Vector3d& vector, int& code);
// The unit vector from the middle (which 1) or start point of the element to its end point turned
// 90 degrees about its z direction; with no axis, the unturned direction.
void NfDuct_SideVector(host::Vector3d& out, int which, int index);
// v2 turned by angleDeg about v1 x v2; v2 itself when the two are parallel.
void NfGeo_RotateInPlane(host::Vector3d& out, const host::Vector3d& v1, const host::Vector3d& v2,
                         double angleDeg);
// The nearest earlier element of the line before the last occurrence of index that is not
// attached; -1 when none, or index is not in the line.
int NfLine_PrevMember(int index, int line, const kxrvmnf::NfLineTable& lines);

namespace kxrvmnf {
// The plain scans over the whole element list that the grid searches stand for; kept to check
// that both give the same neighbours in the same order.
int FindEndNeighboursByScan(int index, int end, NfNeighbourList& neighbours, bool in3d);
int FindMidNeighboursByScan(int index, NfNeighbourList& neighbours);
}  // namespace kxrvmnf
