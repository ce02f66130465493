// The elbow calculators of the duct route core: in plan, in side view, inclined, at 45 degrees,
// and the X and Y variants of round elbows. Each follows the fitting calculator contract: arm
// angles, sizes and options in; code, representation type, size record and rotation out, with
// the groups of the dispatch. Arm angles given by reference come back rounded to three decimals.
#pragma once

#include "tarvo/duct/fitting/fitting_calc_contract.h"

namespace tarvo::duct {

// The outcome of the angle test of a two-arm fitting: type 2 a left turn, 1 a right turn, 0 none.
struct ElbowTurn {
    int type = kNoFitting;
    double angleDeg = 0.0;
};

// The plan elbow's test of the turn t = a2 - a1 + 180 (reduced once into [0, 360)): up to 90 a
// left turn of t, from 270 a right turn of 360 - t (both within 0.00001 of the bounds); a straight
// run or any other turn is no elbow.
ElbowTurn TestElbowTurn(double arm1Deg, double arm2Deg);
// a1 - 180, plus 360 when negative: the block rotation that lays the first arm along a1.
double ElbowRotation(double arm1Deg);

// The up/down flags of the side-view, incline and 45-degree elbows.
struct ElbowFlags {
    bool first = false;
    bool second = false;
};

FittingCalcResult CalcPlanElbow(bool rectangular, int material, double& arm1Deg, double& arm2Deg,
                                const FittingCalcInput& input);
// typeIn is the representation type the caller put into the output: the rectangular elbow keeps
// it for a joined route or a single flag.
FittingCalcResult CalcSideViewElbow(bool rectangular, int material, ElbowFlags flags, int sizeCode,
                                    int typeIn, const FittingCalcInput& input);
// armChoice 0 to 2.
FittingCalcResult CalcInclineElbow(bool rectangular, int material, ElbowFlags flags,
                                   int armChoice, bool takeSecondDiameter,
                                   const FittingCalcInput& input);
// sizeOption is the option d; neighbour1Deg and neighbour2Deg the angles of the neighbouring
// pieces, which must run in one line.
FittingCalcResult Calc45Elbow(bool rectangular, int material, ElbowFlags flags, int sizeOption,
                              double neighbour1Deg, double neighbour2Deg,
                              const FittingCalcInput& input);
// swingY: the Y variant (else X).
FittingCalcResult CalcXYElbow(bool fail, int material, bool upDown, bool swingY, double& arm1Deg,
                              double& arm2Deg, const FittingCalcInput& input);

}  // namespace tarvo::duct
