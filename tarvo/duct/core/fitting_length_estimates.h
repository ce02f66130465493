// The lengths and corner shifts of duct fittings for the engine's current sizes, as the route
// preview and the fitting placements ask for them, and the two 3D and section-carry queries of
// the route drag. Until the fitting geometry calculators answer them, each gives the fallback
// the engine takes when no geometry comes back: no reducer, the display factor x symbol length
// reach, no offset or transition length, no corner shift, no 3D raise, nothing carried. Main
// thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/geom/fwd.h"

#include <string>

class CDuctView;
struct dragdata;

namespace host {
class Document;
}  // namespace host

// The reducer between the main and the branch leg size (shape 1 rectangular, 0 round), with its
// sideways offset on side when side is given: 0, no reducer needed. Returns 0.
int DuctCore_CalcReducerLength(int shape, int material, double& length, const int* side);

// The offset piece and the rectangular/round transition for the current sizes: 0. Return 0.
int DuctCore_CalcOffsetLength(int shape, int material, double& length);
int DuctCore_CalcSquareCircleLength(int shape, int material, double& length);

// The shortest reach of the straight-through tee and the largest of the vertical elbow: display
// factor x symbol length (the factor 0 counts as 1). Return 0.
int DuctCore_CalcTeeMinReach(int shape, int material, double& length);
int DuctCore_CalcVerticalElbowReach(int shape, int material, double& length);
// The same two reaches under the names the drag's incline steps use.
int DuctCore_GetTeeArmReach(int shape, int material, double& length);
int DuctCore_GetInclineElbowReach(int shape, int material, double& length);

// The corner of two runs of the current and next widths through point1, joint and point3, and
// the shift between them: corner and point at the joint, direction 0, shift 0. Returns the
// shift.
double DuctCore_CalcCornerOffset(int shape, const host::Point3d& point1, const host::Point3d& joint,
                                 const host::Point3d& point3, double currentWidth, double nextWidth,
                                 host::Point3d& corner, host::Point3d& point, double& directionDeg);
// The corner shifted to side 1 or 2 by half the width difference: as above. Returns the shift.
double DuctCore_CalcSideCornerOffset(int side, int shape, const host::Point3d& point1,
                                     const host::Point3d& joint, const host::Point3d& point3,
                                     double currentWidth, double nextWidth, host::Point3d& corner,
                                     host::Point3d& point, double& directionDeg);

// The raise kind of a piece against the palette's 3D rotation (0 none, 1, 2, 3): 0, with the
// rotations, the difference (degrees) and its sign 0 and point untouched.
int DuctCore_GetPieceRaise3D(host::ObjectId piece, double& pieceRotationRad,
                             double& paletteRotationRad, double& differenceDeg,
                             host::Point3d& point, int& sign);

// Carries a stand-symbol route drawn in a section drawing into the plan drawing: nothing is
// carried and out is left as it is.
void DuctCore_CarryStandRouteToPlan(dragdata* drag, const host::ObjectIdList& drawnObjects,
                                    CDuctView* palette, host::Document* planDocument,
                                    const std::wstring& directionCode, host::ObjectIdList& out);

namespace tarvo::duct {

// The factor single-line symbols are placed with: the display factor, 1 when it is 0 (the
// symbol makers then do not scale either).
double SymbolPlacementScale();
// SymbolPlacementScale() x the symbol base length.
double ScaledSymbolLength();

}  // namespace tarvo::duct
