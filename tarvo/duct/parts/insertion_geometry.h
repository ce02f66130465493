// The plan geometry of cutting a variable duct fitting into picked route pieces: where the
// fitting sits, the order the part's view expects its pieces in, its insertion angle and arm
// directions, the offset of parallel pieces and the measured sizes, angles, offsets and height
// differences written into the size table. Pure geometry on connection points except where a
// function says it writes the table.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <array>
#include <string>
#include <vector>

namespace tarvo::duct {

// One picked route piece: its id and its first and second connection points.
struct InsertionPiece {
    host::ObjectId id;
    host::Point3d first;
    host::Point3d second;
};

// The plan angle in degrees, 0 <= a < 360, of the vector from -> to; 0 for points equal in plan.
double PlanAngleDeg(const host::Point3d& from, const host::Point3d& to);
// The crossing in plan of the infinite lines through a and b; none when they are parallel. The
// crossing takes the z of the first line at that point.
bool IntersectPlanLines(const InsertionPiece& a, const InsertionPiece& b, host::Point3d& crossing);

// The offset of piece b from piece a when their plan directions agree in whole degrees (modulo
// 180): the signed distance of b's first point from a's line, positive to the left looking from
// a's end farther from b's first point towards the other end. False when not parallel.
bool ParallelOffset(const InsertionPiece& a, const InsertionPiece& b, double& offset);

// The junction of the pieces and their order for the code and representation type (pieces may be
// swapped). Pieces whose lines do not meet are one straight run: the junction lies beyond piece
// 0's end nearer piece 1 by half of straightLength. At least two pieces.
host::Point3d PlaceJunction(std::vector<InsertionPiece>& pieces, const std::wstring& code,
                            int fittingKind, int representationType, double straightLength);

// The insertion angle in degrees and the arm angles a0 .. a3 (0 when not set).
struct InsertionAngles {
    double insertionDeg = 0.0;
    std::array<double, 4> arms{};
};
InsertionAngles AnglesAtJunction(const std::vector<InsertionPiece>& pieces,
                                 const host::Point3d& junction, const std::wstring& code,
                                 int fittingKind, int representationType);

// Writes into the size table what the pieces measure: their sizes, the bend angle, a branch's
// angle and distance, the offset of parallel pieces and the height differences. rectangular is
// the part's shape flag; realDecimals the real-number precision (0: "%lf").
void WriteMeasuredSizes(const std::vector<InsertionPiece>& pieces, const host::Point3d& junction,
                        const std::wstring& code, int representationType, bool rectangular,
                        int realDecimals, bool rvmVariant);

}  // namespace tarvo::duct
