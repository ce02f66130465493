// The duct engine's real fitting calculator behind the FittingCalculator seam: it reads the
// engine's current sizes and options into a FittingCalcInput, runs the family calculator and
// hands the result back as a FittingGeometry. Main thread only.
#pragma once

#include "tarvo/duct/params/fitting_calculator.h"

#include <memory>

namespace tarvo::duct {

struct FittingCalcInput;
struct FittingCalcResult;

// The calculator input from the duct engine's state: the current fitting sizes, the customer
// variant, the bus-duct route, the joined-route and same-size flags, the palette's elbow codes,
// the side offset and incline presets and the fitting kept by a rebuild.
FittingCalcInput EngineFittingInput();

// Moves result into geometry: code, sizes, groups (the caller frees them), the rotation as the
// double-line angle, the representation type, and as VsNo the X/Y view number where there is one,
// else the representation type.
void MoveToGeometry(FittingCalcResult&& result, FittingGeometry& geometry);

class EngineFittingCalculator : public FittingCalculator {
public:
    void CalcElbowGeometry(int shape, int material, double& arm1Deg, double& arm2Deg,
                           FittingGeometry& out) override;
    void CalcElbowGeometryAlt(int shape, int material, int upDown, int option,
                              FittingGeometry& out) override;
    void CalcElbowGeometryEx(int shape, int material, int upDown, int option,
                             FittingGeometry& out) override;
    void CalcInclineDownElbowGeometry(int shape, int material, int upDown, double& paramAngleDeg,
                                      int swhType, int inclineOption,
                                      FittingGeometry& out) override;
    void CalcInclineUpElbowGeometry(int shape, int material, int upDown, double& paramAngleDeg,
                                    int swhType, int inclineOption, FittingGeometry& out) override;
    void Calc45ElbowGeometry(int shape, int branchForm, int material, int upDown, int swingNo,
                             double arm1Deg, double arm2Deg, double& doubleAngleDeg, int swhType,
                             FittingGeometry& out) override;
    void CalcXYElbowGeometry(int shape, int branchForm, int material, int upDown, int swingNo,
                             double arm1, double arm2, int swhType, FittingGeometry& out) override;

    // Tees and crosses (engine_branch_calculators.cpp). The tee options are the round-branch
    // flag, the tee kind and the tee style; the riser tees' two options the round-branch flag and
    // the tee kind, the third their round style; the route tee's option its tee kind (1-3), and
    // out.result carries its side in and out, as the riser writers read it.
    void CalcTeeGeometry(int shape, int branchForm, int material, int mode, double& arm1Deg,
                         double& arm2Deg, double& arm3Deg, int teeOption1, int teeOption2,
                         int teeOption3, FittingGeometry& out) override;
    void CalcCrossGeometry(int shape, int branchForm, int material, double& arm1Deg,
                           double& arm2Deg, double& arm3Deg, double& arm4Deg,
                           FittingGeometry& out) override;
    // shape is the X tee's fail flag (a rectangular duct has none), upDown its tee style.
    void CalcXTeeGeometry(int shape, int branchForm, int material, int upDown, int swingNo,
                          double arm1Deg, double arm2Deg, double arm3Deg, int swhType,
                          FittingGeometry& out) override;
    void CalcRiserDownTeeGeometry(int shape, int branchForm, int material, int upDown,
                                  double& doubleAngleDeg, int riserOption1, int riserOption2,
                                  int swhType, int& riserOption3, FittingGeometry& out) override;
    void CalcRiserUpTeeGeometry(int shape, int branchForm, int material, int upDown,
                                double& doubleAngleDeg, int riserOption1, int riserOption2,
                                int swhType, int& riserOption3, FittingGeometry& out) override;
    void CalcRouteTeeGeometry(int shape, int branchForm, int material, int riserOption,
                              double& branchAngleDeg, FittingGeometry& out) override;

    // Reducers, offsets, transitions and joints (engine_straight_calculators.cpp). The reducer's
    // ptcg is its alignment, hflg its explicit mode, hle2 and hle3 the given length and offset;
    // the offset's option set makes both ends the second size; the transition's shape says the
    // round end comes first, conv that it is seen from the round side, material its alignment
    // (0-3); its two further options are not read.
    void CalcHopperGeometry(int shape, int& reve, int material, int ptcg, int hflg, double hle2,
                            double hle3, FittingGeometry& out) override;
    void CalcSModelGeometry(int shape, int& reve, int material, int offsetOption,
                            FittingGeometry& out) override;
    void CalcSquareCircleGeometry(int shape, int conv, int material, int option1, int option2,
                                  FittingGeometry& out) override;
    void CalcRouteJointGeometry(int shape, int material, FittingGeometry& out) override;
};

struct TeeOptions;

// The tee options of a call from the engine's state: the palette's height reference (3 without
// a palette or a choice); the drag's start piece and the rebuild store are not kept by the
// engine and stay clear.
TeeOptions EngineTeeOptions(bool rectangular, int split, int material, int roundBranch,
                            int teeKind, int teeStyle);

// Makes the real calculator the engine's: at the plug-in's start-up and after every reset of its
// process state.
void InstallEngineFittingCalculator();

}  // namespace tarvo::duct
