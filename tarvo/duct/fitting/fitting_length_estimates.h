// The lengths and corner shifts of duct fittings for the engine's current sizes, as the route
// preview and the fitting placements ask for them, and the two 3D and section-carry queries of
// the route drag. The reducer, offset, transition, tee and elbow lengths and the reaches draw the
// fitting once through the shape dispatch or a fitting calculator, measure its connection points
// and free the groups; when nothing can be drawn they fall back to the display factor x a
// fallback length. The corner shifts, the 3D raise and the section carry give the engine's
// fallbacks: no corner shift, no raise, nothing carried. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/geom/fwd.h"

#include <string>
#include <vector>

struct KXGroup;

// The connection points of groups (its points on KXCONECT_LAYER, in list order) into points;
// the distance between the first two, 0 with fewer, -1 without groups (points emptied).
double DuctCore_GetGroupConnectDistance(const KXGroup* groups, std::vector<host::Point3d>& points);
// As above; the distance from the origin to connection point which + 1 (which 0-3), 0 when the
// fitting has fewer points or which is outside 0-3, -1 without groups.
double DuctCore_GetGroupConnectLength(const KXGroup* groups, int which,
                                      std::vector<host::Point3d>& points);

// The reducer between the main (before) and the second (after) size, shape 1 rectangular, 0
// round, made of materials 0 and 3 only. side, when given, shifts the rectangular reducer by half
// the width step (side 1 one way, any other value the other) and its length is then the L2 it
// was drawn with. A round reducer between equal diameters and a failed draw give the display
// factor x the fallback fitting length; materials 1 and 2 draw nothing and give -1. Returns 0.
int DuctCore_CalcReducerLength(int shape, int material, double& length, const int* side);

// The offset piece (rectangular) or the round reducer between the current sizes, drawn in modes
// 0 and 3: the distance between its connection points. Equal round diameters, a failed draw and
// every other mode give the display factor x the fallback fitting length. Returns 0.
int DuctCore_CalcOffsetLength(int shape, int mode, double& length);
namespace tarvo::duct {
// The two sizes an offset piece joins (first and second width, height and diameter) and its
// signed side offset Z2.
struct OffsetPieceSizes {
    double w1 = 0.0, h1 = 0.0, d1 = 0.0, w2 = 0.0, h2 = 0.0, d2 = 0.0, z2 = 0.0;
};
// The same for any engine's sizes: the measured length, or fallbackLength when nothing is drawn.
double OffsetPieceLength(int shape, int mode, const OffsetPieceSizes& sizes,
                         double fallbackLength);
}  // namespace tarvo::duct
// The rectangular/round transition (shape 1: the round end is the piece before) with alignment
// kind: the distance between its connection points; a failed draw gives the display factor x
// the transition length. Returns 0.
int DuctCore_CalcSquareCircleLength(int shape, int kind, double& length);

// The tee the drag places (split flag: the split tee "LJD140", else "LJD141"; round "LJD440"):
// the distance from its origin to its second connection point (0 with fewer), the display factor
// x 200 when the draw fails, -1 for materials 1 and 2 (nothing drawn). Returns 0.
int DuctCore_CalcTeeLength(int shape, int split, int material, double& length);
// The arm length of the tee a riser connection places: the direct-branch tee "LJD141" in drag
// mode 0, the split tee "LJD140" in any other drag mode, "LJD440" for a round duct (shape 0);
// measured and with the fallbacks of DuctCore_CalcTeeLength. Returns 0.
int DuctCore_GetTeeArmLength(int shape, int dragMode, int material, double& length);

// The smallest distance from the origin to a connection point of the split tee with arms at 0,
// 180 and 90 degrees (DuctCore_CalcTeeGeometry; shape 1 rectangular) for the current sizes, 0
// when it has no connection point; the display factor x symbol length when it gives no fitting.
// Returns 0.
int DuctCore_GetTeeReach(int shape, int material, double& length);
// The largest distance from the origin to a connection point of the incline elbow
// (CalcInclineElbow with the up/down flag, the second flag clear, arm choice 0, the first
// diameter, material 0), 0 without connection points; the display factor x symbol length when
// it gives no fitting. Returns 0.
int DuctCore_GetInclineElbowReach(int shape, int upDown, double& length);
// The same reaches under the names the route drag uses: the tee's (material given) and the
// incline elbow's in the given material, turning up.
int DuctCore_CalcTeeMinReach(int shape, int material, double& length);
int DuctCore_GetTeeArmReach(int shape, int material, double& length);
int DuctCore_CalcVerticalElbowReach(int shape, int material, double& length);

// The arm length of a plan elbow of angleDeg (kind: its material code) for the current sizes:
// the largest distance from its origin to a connection point (0 without any), the display
// factor x symbol length when no elbow results. A rectangular elbow that is not upright is
// measured with both pieces of width H2 and height W2; the current sizes are kept. Returns 0.
int DuctCore_CalcElbowLength(int shape, int kind, double angleDeg, double& length, int upright);

// The raise kind of a piece against the palette's 3D rotation (0 none, 1, 2, 3): 0, with the
// rotations, the difference (degrees) and its sign 0 and point untouched.
int DuctCore_GetPieceRaise3D(host::ObjectId piece, double& pieceRotationRad,
                             double& paletteRotationRad, double& differenceDeg,
                             host::Point3d& point, int& sign);


namespace tarvo::duct {

// The factor single-line symbols are placed with: the display factor, 1 when it is 0 (the
// symbol makers then do not scale either).
double SymbolPlacementScale();
// SymbolPlacementScale() x the symbol base length.
double ScaledSymbolLength();

}  // namespace tarvo::duct
