// The redraw of a straight double-line duct piece whose ends meet fittings at an angle: the block
// is emptied, its markers put back and the piece drawn again with one or both ends cut. Main
// thread only (the piece drawer reads the engine state and the note settings).
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>

namespace host {
class Entity;
}

namespace tarvo::duct {

// Cut-mode bits: which ends are cut, and which cut ends meet a fitting drawn in a view other
// than 1 or 2 (VsNo). The piece drawer reads the same bits as its end flags.
namespace cut_mode {
inline constexpr int kFirstEnd = 1;
inline constexpr int kSecondEnd = 2;
inline constexpr int kSingleEndOtherView = 8;
inline constexpr int kFirstFittingOtherView = 16;
inline constexpr int kSecondFittingOtherView = 32;
}  // namespace cut_mode

// The cut mode for the end of the piece (connection points first, second) nearer to a fitting
// inserted at centre and drawn in view vsNo: the second end when centre is farther from the first
// point than from the second, else the first; plus the other-view bit.
int CutModeAtFitting(const host::Point3d& first, const host::Point3d& second,
                     const host::Point3d& centre, int vsNo);
// The cut mode for both ends, with the other-view bits of the two fittings' views.
int CutModeAtFittings(int firstVsNo, int secondVsNo);

// What the piece drawer is handed for a cut mode and the two relative cut angles: its end flags
// and its start and end angles. The drawer shapes its start with the start angle and reads the
// other-view bit as "no end line at the start", so a cut of the second end alone is handed over
// as the end's angle with the far end line left out instead; every other mode passes as it is,
// the second angle only when both ends are cut.
struct DrawerEnds {
    unsigned flags = 0;
    double startDeg = 0.0;
    double endDeg = 0.0;
};
DrawerEnds DrawerEndsFor(int cutMode, double firstRelativeDeg, double secondRelativeDeg);

// Cuts the ends of the piece toward the neighbours at the angles: both ends when both are
// given (DuctCore_CutPieceEndsAtFittings), the first or the second end alone toward the one
// given (the end line left out when its view is other than 1 or 2), nothing with neither. Then
// marks the piece modified and refreshes the display.
void CutPieceEndsAtNeighbours(host::ObjectId piece, host::ObjectId first, host::ObjectId second,
                              double firstDeg, double secondDeg);

// Registers DuctCore_CutPieceEndAtFitting and CutPieceEndsAtNeighbours as the piece-end redraws
// of core (piece_seams.h); at load and after the process reset.
void InstallCorePieceEndRedraw();

// angleDeg brought into 0 <= a < 180 (negative angles have 180 added).
double FoldHalfTurn(double angleDeg);
// A cut angle relative to the cross direction of a piece running at axisDeg: both folded, the
// cross direction being the axis plus 90 degrees.
double RelativeCutAngle(double cutDeg, double axisDeg);

}  // namespace tarvo::duct

// Redraws the piece with the cut mode and the two cut angles (degrees; the second one counts only
// when both ends are cut). A piece with fewer than two connection points or two length points,
// or that cannot be opened for write, is left as it is.
void DuctCore_RedrawCutPiece(host::ObjectId piece, int cutMode, double firstCutDeg,
                             double secondCutDeg);
// Cuts the end of the piece nearer to the fitting's insertion point at the angle, then marks the
// piece modified and refreshes the display.
void DuctCore_CutPieceEndAtFitting(host::ObjectId piece, host::ObjectId fitting, double cutDeg);
// Cuts both ends: the first at the first fitting, the second at the second.
void DuctCore_CutPieceEndsAtFittings(host::ObjectId piece, host::ObjectId firstFitting,
                                     host::ObjectId secondFitting, double firstCutDeg,
                                     double secondCutDeg);
// Erases every entity of the block the open reference shows. 0; -1 when the entity is no block
// reference or its block cannot be opened for write.
int DuctCore_EmptyPieceBlock(host::Entity* reference);

// The outline of a piece from start to end whose ends are cut: sides gets the two side lines
// (half width either side: side 1 start, side 1 end, side 2 start, side 2 end), corners the
// intersections of the sides with the start cut line and the end cut line (side 1 start, side 2
// start, side 1 end, side 2 end). The cut lines pass through the start and end points in the
// direction of the segment (folded below 180 degrees) plus their cut angle, spanned by the two
// offsets. Every point is relative to the start point. A corner whose lines are parallel stays
// as the caller passed it.
void DuctCore_CalcCutPieceCorners(const host::Point3d& start, const host::Point3d& end,
                                  double halfWidth, double firstOffset, double secondOffset,
                                  double startCutDeg, double endCutDeg,
                                  std::array<host::Point3d, 4>& sides,
                                  std::array<host::Point3d, 4>& corners);
