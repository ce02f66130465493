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
};

// Makes the real calculator the engine's.
void InstallEngineFittingCalculator();

}  // namespace tarvo::duct
