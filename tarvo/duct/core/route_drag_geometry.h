// Small plan-geometry routines of the duct route drag, the fitting insertion and the symbol
// drawers: one side of the duct kept flush when the width changes at a corner, the shift of a
// point at a size change, feet of perpendiculars on a line or a preceding piece, the branch
// offset taken from a piece with a side offset and the alignment of a text's clearance box.
// Angles are degrees counter-clockwise from X. Main thread only (the side alignment, the widths
// and the text-box variant are engine values).
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <vector>

namespace tarvo::duct {
struct DuctPaletteModel;
}  // namespace tarvo::duct

// The corner of two runs A-B and B-C whose widths change from widthBefore to widthAfter at B,
// with the side named by the route's flush side (1 or 3, see DuctCore_GetFlushSide) kept flush.
// corner = B, nextPoint = C, directionDeg = 0 and the result 0 unless flag and the side-offset
// switch are on and the side is 1 or 3. Otherwise the run B-C moves by |before - after| / 2 at
// right angles to it (side 3: left of B-C when the width grows or stays, right when it shrinks;
// side 1 the other way), corner becomes the crossing of A-B with the moved run (both extended),
// nextPoint the moved C, directionDeg the direction of the move in [0, 360); returns the shift.
double DuctCore_CalcCornerOffset(int flag, const host::Point3d& previous,
                                 const host::Point3d& joint, const host::Point3d& next,
                                 double widthBefore, double widthAfter, host::Point3d& corner,
                                 host::Point3d& nextPoint, double& directionDeg);

// DuctCore_CalcCornerOffset with the side given: 2 acts as side 3, 1 as side 1, any other value
// gives the result 0 (with corner and nextPoint at B and C).
double DuctCore_CalcCornerOffsetBySide(int side, int flag, const host::Point3d& previous,
                                       const host::Point3d& joint, const host::Point3d& next,
                                       double widthBefore, double widthAfter, host::Point3d& corner,
                                       host::Point3d& nextPoint, double& directionDeg);
// The name the route preview calls it by.
double DuctCore_CalcSideCornerOffset(int side, int flag, const host::Point3d& previous,
                                     const host::Point3d& joint, const host::Point3d& next,
                                     double widthBefore, double widthAfter, host::Point3d& corner,
                                     host::Point3d& nextPoint, double& directionDeg);

// The flush side of the route's corners: the engine's stored side while its stored-side switch
// is on, else the palette's reference side (1 left edge, 2 centre, 3 right edge; 2 without a
// palette).
int DuctCore_GetFlushSide(const tarvo::duct::DuctPaletteModel* palette);

// The shift at a size change from the main width W1 to the second width W2 (the current fitting
// sizes A and B). W1 <= W2: the point moves by (W2 - W1) / 2 at angleDeg - 90 (type 2) or + 90
// (other types) and the result is 0; equal widths leave the point and give W1. W1 > W2: types 1
// and 2 leave the point and give W1 - W2; other types move it by (W1 - W2) / 2 at angleDeg + 90
// and give 0. The direction is rounded to 0.001 degree; z is kept.
double DuctCore_OffsetForSizeChange(host::Point3d& point, double angleDeg, int type);

// foot = the foot of the perpendicular from c on the line a-b (both extended, z 0); foot is left
// as it was when a and b coincide.
void DuctCore_ProjectOnPerpendicular(host::Point3d& foot, const host::Point3d& a,
                                     const host::Point3d& b, const host::Point3d& c);

// With n the count of the palette's route piece ids: when 1 <= index < n, the id at n - index - 1
// is a route piece (part kind 1) with at least two connection points and the id at n - index a
// reducer symbol (part kind 10), point moves to its foot on the line through the piece's first
// two connection points. Otherwise, and without a palette, nothing changes.
void DuctCore_ProjectOnPrecedingPiece(int index, const tarvo::duct::DuctPaletteModel* palette,
                                      host::Point3d& point);

// The branch taken at branchPoint from a piece carrying a side offset ("S2:" of its parameter
// list). The offset is kept as the engine's picked S2 and branchPoint as both candidate
// branch points; 0 when the offset is 0 (nothing moves). Otherwise the side
// (DuctCore_TestBranchSide) decides: 1 moves connect2 onto the line connect1-branchPoint, 0
// moves branchPoint onto the second candidate (its foot on the line through connect2 parallel
// to branchPoint-connect1) and connect1 onto the line connect2-branchPoint. Returns the side.
int DuctCore_ApplyBranchOffset(host::ObjectId piece, int flag, double incomingDeg,
                               host::Point3d& branchPoint, host::Point3d& connect1,
                               host::Point3d& connect2, const host::Point3d& dragPoint);

// 1 when the branch from branchPoint toward dragPoint, turned by incomingDeg + 180 and rounded
// to a whole degree into [0, 360), lies inside the window (flag set: 90 <= a < 270; clear:
// 90 < a <= 270) and the main height equals the third, or outside it and the main height
// differs from the fourth; else 0. The two connection points are not read.
int DuctCore_TestBranchSide(int flag, double incomingDeg, const host::Point3d& branchPoint,
                            const host::Point3d& connect1, const host::Point3d& connect2,
                            const host::Point3d& dragPoint);

// Moves and turns a text's extents box (lower left, lower right, upper right, upper left, lower
// left again) onto the text as it stands: turned by angleDeg about textPosition, then shifted
// back along the text by half the width (horizontal mode 1) or the width (2) and down across it
// by the height (vertical mode 0) or half of it (2). With the engine's text-box variant on, the
// box turns about its own first corner, an angle in (90, 270] (whole degrees) turns by a further
// 180 and nothing shifts. The box is closed again with its first corner; a box of fewer than
// five points is left alone.
void DuctCore_AlignTextBox(std::vector<host::Point2d>& box, int horizontalMode, int verticalMode,
                           const host::Point3d& textPosition, double angleDeg);
