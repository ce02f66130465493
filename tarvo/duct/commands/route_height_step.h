// The height difference of a stretch of a straight rectangular duct piece (KX_DUCT_HIGHT): two
// offset fittings at two points along the piece, the piece cut at both and the stretch between
// them raised or lowered. Main thread only, inside the command.
#pragma once

#include "host/geom/point_vector.h"

#include <string>

namespace tarvo::duct {

// Where the two offset fittings of a height step go on the piece from start to end.
struct HeightStepLayout {
    host::Point3d firstCrossing, secondCrossing;  // the points projected onto the piece
    host::Point3d first, second;                  // the fittings' insertion points
    double angleDeg = 0.0;                        // first -> second
};

// Lays out the fittings of length fittingLengthMm for the points picked: each point is projected
// onto the piece (the piece not extended) and each fitting sits half a fitting length from its
// projection toward the other one. 0 with layout filled; else the text id of the refusal: no
// crossing for the first or the second point, or the projections closer than two fitting
// lengths and 10.
unsigned LayOutHeightStep(const host::Point3d& start, const host::Point3d& end,
                          const host::Point3d& firstPick, const host::Point3d& secondPick,
                          double fittingLengthMm, HeightStepLayout& layout);

// The value of the fittings' "Z2:" item for a step of differenceMm at the given number of
// decimals: trailing zeros dropped, and with 0 decimals the whole part, cut toward zero.
std::wstring HeightStepText(double differenceMm, int decimals);

}  // namespace tarvo::duct

// KX_DUCT_HIGHT: repeats pick (single and double-line rectangular pieces whose bus-duct mark
// agrees with the engine's mode), two points and the height difference; each refusal prints its
// message and picks again. A piece outside any duct group gets its fittings but is not cut. A
// cancel at any prompt ends the command.
void ChgeComn_DuctHeightDifference();
