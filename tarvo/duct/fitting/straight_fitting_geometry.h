// The calculators of the fittings that change a duct's size, position or shape along a straight
// run: the reducer (hopper), the sideways offset (S model), the rectangular-to-round transition
// and the joint between two routes. They follow the calculator contract (no arm angles, no
// rotation) and read no engine state: the engine's values come in StraightFittingValues.
#pragma once

#include "tarvo/duct/fitting/fitting_calc_contract.h"
#include "tarvo/duct/fitting/hopper_marker.h"

namespace tarvo::duct {

// The engine values these calculators read besides the contract's sizes and options.
struct StraightFittingValues {
    bool verticalStart = false;       // the route starts vertically
    int recordedHeightReference = 0;  // the drag's recorded height reference; 0 none
    int paletteHeightReference = 0;   // the palette's height reference; 0 without a palette
    int recordedReducerType = 0;      // the drag's recorded reducer type; 0 none
    bool slopeRefresh = false;        // the slope-refresh command is running
    double slopeSecondLength = 0.0;   // the slope record's lengths; 0 none
    double slopeThirdLength = 0.0;
    double hopperSlopeOverride = 0.0;        // replaces Z2 when not 0
    double transitionRiseRoundBefore = 0.0;  // the transition's vertical offset, round end first
    double transitionRiseRoundAfter = 0.0;   // ... and round end last
    bool paletteSmallMode = false;           // the palette's small mode (marker length 14)
    bool rvmReducingRule = false;  // the palette chose the customer variant's reducing rule
};

// The reducer's inputs beyond the common ones.
struct HopperRequest {
    int material = 0;
    int alignment = 0;     // 0 centred, 1 and 2 the two sides
    int explicitMode = 0;  // 1 or 2: the given offset and length are taken
    double givenLength = 0.0;
    double givenOffset = 0.0;
};

// The reducer, "LJD110" (rectangular) or "LJD410" (round). reversed: the piece before is the
// larger one. 0 or the dispatch's result; -1 without a dispatch for refused sizes or materials.
int CalcHopperGeometry(bool rectangular, const HopperRequest& request,
                       const StraightFittingValues& values, const FittingCalcInput& input,
                       bool& reversed, FittingCalcResult& out, HopperMarker* marker = nullptr);

// The sideways offset, "LJD11E" (rectangular) or the round reducer "LJD410"; materials other than
// 0 and 3 are refused for both shapes. bothSecondSize: both ends take the size after the fitting.
int CalcSModelGeometry(bool rectangular, int material, bool bothSecondSize,
                       const StraightFittingValues& values, const FittingCalcInput& input,
                       bool& reversed, FittingCalcResult& out);

// The transition, "LJD411" when the round end is the piece before, else "LJD111"; representation
// type 1, 0 when the dispatch fails. fromRoundSide with an alignment (1-3) draws it as seen from
// the round end. No result of its own: out.result keeps the dispatch's.
void CalcSquareCircleGeometry(bool roundBefore, bool fromRoundSide, int alignment,
                              const StraightFittingValues& values, const FittingCalcInput& input,
                              FittingCalcResult& out);

// The joint between two routes, "RTTORTM1": the record (D1 = D2 = the size after, L1 = 30) and
// type 1 are filled for the caller, the dispatch is not called and the result is always -1.
int CalcRouteJointGeometry(bool fail, int material, const FittingCalcInput& input,
                           FittingCalcResult& out);

// The round reducer's end length l1 for its larger diameter: 75 up to 125, 95 up to 300, else
// 115.
double RoundReducerEndLength(double largerDiameter);

}  // namespace tarvo::duct
