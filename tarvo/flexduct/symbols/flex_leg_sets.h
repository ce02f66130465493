// The sets the flexible-duct route preview shows where a route turns vertical, at a corner with
// an incline pair and where it meets a third leg: the vertical elbow set, the two-leg set (the
// corner elbow with the incline-up and incline-down elbows at the corner) and the three-leg set
// (a tee with an edge piece and an incline pair, or a riser tee with one incline elbow). Each
// clears its pieces first, goes on past a builder that failed (that piece stays empty), fills the
// table-name texts when given and returns 0; pieces made are the caller's and in no database.
// Leg directions are rounded to whole degrees. Main thread only.
#pragma once

#include "tarvo/flexduct/symbols/flex_level_placers.h"

#include "host/geom/point_vector.h"

#include <string>

// Up to three table-name texts a set fills (null: not asked).
struct KDuctSetTexts {
    std::wstring* first = nullptr;
    std::wstring* second = nullptr;
    std::wstring* third = nullptr;
};

// At start, towards toward (direction a). Mode 0: the vertical elbow, "RBSLD" into piece 1 when
// down is set, else "RBSLU" into piece 2 (list kind as the caller set it). Mode 1: a route piece
// 30 long into piece 0 (its ends into c1, c2), then at symbolScale x symbolLength beyond it the
// incline-up elbow into piece 1 and the incline-down elbow into piece 2, turned against each
// other by down.
int KDuctCore_MakeVerticalElbowPieces(KDuctPlacedPieces& pieces, int rect, int forked,
                                      int whisker, int mode, int down, const host::Point3d& start,
                                      const host::Point3d& toward, host::Point3d& c1,
                                      host::Point3d& c2, host::Point3d& c3, host::Point3d& c4,
                                      int useShapeProgram, int variant, const KDuctSetTexts& texts);

// The corner set at corner (legs towards previous and next) into piece 0, its joint piece or
// hopper deleted with its definition; then the incline-up elbow into piece 1 and the incline-down
// elbow into piece 2 at the corner, which a rectangular corner off the right angles moves along
// the second leg (moved := 1). order swaps the up and down legs. outLength is set to 0.
int KDuctCore_MakeTwoLegPieces(KDuctPlacedPieces& pieces, int& moved, double& outLength, int rect,
                               int forked, int whisker, int order, host::Point3d corner,
                               host::Point3d previous, const host::Point3d& next,
                               host::Point3d& c1, host::Point3d& c2, int useShapeProgram,
                               int variant, const KDuctSetTexts& texts);

// The junction and its legs, and the three connection points of its tee.
struct KDuctThreeLegPoints {
    host::Point3d junction;
    host::Point3d leg1, leg2, leg3;
    host::Point3d c1, c2, c3;
};
// Rectangular: the tee into piece 0, the edge along the third leg into piece 1, then at its end
// the incline pair into pieces 2 and 3 (up first when teeFlag is set). Round: the riser-up tee
// (teeFlag set) or the riser-down tee into piece 0 and one incline elbow along the third leg into
// piece 1. A section drawing with the run joined to a part draws a rectangular junction the
// round way.
int KDuctCore_MakeThreeLegPieces(KDuctPlacedPieces& pieces, int rect, int forked, int whisker,
                                 int teeFlag, KDuctThreeLegPoints& points, int useShapeProgram,
                                 int variant, int branchValue, const KDuctSetTexts& texts);
// The same without the section-drawing test.
int KDuctCore_MakeThreeLegPiecesPlan(KDuctPlacedPieces& pieces, int rect, int forked, int whisker,
                                     int teeFlag, KDuctThreeLegPoints& points,
                                     int useShapeProgram, int variant, int branchValue,
                                     const KDuctSetTexts& texts);
