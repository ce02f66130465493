// Geometric and look-up operations the duct route drag, the route commit and the equipment
// connection share: the turn at a route point, the point lying in a direction, the offset that
// brings a line onto a part's connection point, the comparison of a part's 3D rotation with the
// palette's and searches along a route for equipment or the piece beyond a symbol. Angles are
// degrees, a direction from P to Q in [0, 360). Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <vector>

namespace tarvo::duct {
struct DuctPaletteModel;
}  // namespace tarvo::duct

// The turn at p2 of the path p1-p2-p3 in whole degrees: the difference of the rounded directions
// p1 to p2 and p2 to p3, folded to the small side when it lies within 15 of a whole turn (a
// straight run gives 0, a 10-degree bend either way 10, a right angle 90 or 270).
double DuctCore_GetTurnDeviation(const host::Point3d& p1, const host::Point3d& p2,
                                 const host::Point3d& p3);

// The first point of the list whose direction from base lies within half a degree of angleDeg;
// failing that the point whose direction differs least (the first of equals; differences taken
// without wrapping at 360); base for an empty list.
host::Point3d DuctCore_PickPointByAngle(double angleDeg, const host::Point3d& base,
                                        const std::vector<host::Point3d>& points);

// The block's insertion point into a; b the crossing, at right angles to piece 1, of the farther
// of the two pieces' lines (through each one's first two connection points) when both pieces
// have two connection points, else the insertion point too (also when both are as far).
void DuctCore_ProjectToFartherPiece(host::ObjectId block, host::ObjectId piece1,
                                    host::ObjectId piece2, host::Point3d& a, host::Point3d& b);

// The vector that moves the line a-b onto the one of the part's first two connection points
// farther from a (the first on a tie): from the line's foot at right angles to that point, to
// the point. A zero vector without connection points or when no foot is found.
void DuctCore_GetOffsetToConnectPoint(host::ObjectId part, const host::Point3d& a,
                                      const host::Point3d& b, host::Vector3d& offset);

// For a rectangular duct palette (its division 角ダクト): moves line onto the route's last
// part (DuctCore_GetOffsetToConnectPoint) along the last route piece of the route, or the one
// before it when the part's axis runs along that one and not along the last; start and end
// get the moved line's ends. Returns the index of the piece used; 0 with nothing changed for
// any other palette, without a palette or without a readable route piece.
int DuctCore_AlignLineToRouteEnd(host::ObjectId part, const host::ObjectIdList& route,
                                 const tarvo::duct::DuctPaletteModel* palette, host::Line& line,
                                 host::Point3d& start, host::Point3d& end);

// 0 and point = the first of the part's connection points lying on the line through a and b
// (directions compared in thousandths of a degree); -1 when none does.
int DuctCore_FindCollinearConnectPoint(host::ObjectId part, const host::Point3d& a,
                                       const host::Point3d& b, host::Point3d& point);

// Compares the part's 3D rotation (KX_ROTATE3D, first element, radians) with the duct
// palette's current one. The palette's recorded start-part rotation becomes the part's (0
// without one). Results: 0 both none or equal; 1 the part has none (the signed difference
// palette - part, folded into (-180, 180), flag 180 when it was folded); 2 both differ (the
// same difference, flag 0); 3 or 4 only the part has one (3 when the turn back from it is 180
// or more, flag 0; else 4, flag 180). partDeg and paletteDeg are the angles in degrees;
// point.x gets the unsigned turn stepped into [0, 90]. All outputs 0 without a palette.
int DuctCore_CompareRotation3D(host::ObjectId part, double& partDeg, double& paletteDeg,
                               double& differenceDeg, host::Point3d& point, int& flag);

// The equipment connected to the first route symbol of the route group touching point (symbols
// other than part) that has any: they replace out and count is their number; out and count are
// left alone when there is none.
void DuctCore_FindEquipmentAtSymbol(host::ObjectId route, host::ObjectId part,
                                    const host::Point3d& point, host::ObjectIdList& out,
                                    int& count);

// When second[secondIndex] is a slope symbol (RBSL) or a symbol of kind 9: the first such symbol
// of the duct route group first[firstIndex] touching point, and the first duct route piece at its
// connection point farthest from its insertion point: true with that piece in out. Otherwise out
// is the null id and the result false.
bool DuctCore_FindPieceBeyondSymbol(int firstIndex, int secondIndex, const host::Point3d& point,
                                    const host::ObjectIdList& first,
                                    const host::ObjectIdList& second, host::ObjectId& out);
