// The seam between the fitting parameter writers and the fitting geometry: the route writers ask
// the engine's fitting calculator for a fitting's code, representation type and sizes (and the
// entity groups it generated, which they free). The default calculator finds no fitting; the
// fitting geometry plugs the real one in. Main thread only.
#pragma once

#include "tarvo/duct/core/fitting_size_set.h"

#include <memory>
#include <string>

struct KXGroup;

namespace tarvo::duct {

// What a geometry routine hands back. groups belongs to the caller once the routine returns
// (freed with KXFreeGroupAll, also when no fitting was found).
struct FittingGeometry {
    int result = 0;  // the routine's own result; for the 45-degree elbow the kind, 0 no fitting
    int type = 0;    // the representation type, 0 no fitting
    KXGroup* groups = nullptr;
    double doubleLineAngleDeg = 0.0;
    int vsNo = 0;
    FittingSizeRecord sizes{};
    std::wstring code;
};

class FittingCalculator {
public:
    virtual ~FittingCalculator();

    // The plain elbow: arm angles in and out (rounded to three decimals by the routine).
    virtual void CalcElbowGeometry(int shape, int material, double& arm1Deg, double& arm2Deg,
                                   FittingGeometry& out);
    // The rise elbow and the slope elbow.
    virtual void CalcElbowGeometryAlt(int shape, int material, int upDown, int option,
                                      FittingGeometry& out);
    virtual void CalcElbowGeometryEx(int shape, int material, int upDown, int option,
                                     FittingGeometry& out);
    // The incline elbows; the parameter angle in and out.
    virtual void CalcInclineDownElbowGeometry(int shape, int material, int upDown,
                                              double& paramAngleDeg, int swhType, int inclineOption,
                                              FittingGeometry& out);
    virtual void CalcInclineUpElbowGeometry(int shape, int material, int upDown,
                                            double& paramAngleDeg, int swhType, int inclineOption,
                                            FittingGeometry& out);
    // The 45-degree elbow; the double-line angle in and out, out.result the kind (0: none).
    virtual void Calc45ElbowGeometry(int shape, int branchForm, int material, int upDown,
                                     int swingNo, double arm1Deg, double arm2Deg,
                                     double& doubleAngleDeg, int swhType, FittingGeometry& out);
    // The X/Y swing elbow from its fitting arguments and the two arm values.
    virtual void CalcXYElbowGeometry(int shape, int branchForm, int material, int upDown,
                                     int swingNo, double arm1, double arm2, int swhType,
                                     FittingGeometry& out);

    // The tee from its three arm angles (in and out); out.doubleLineAngleDeg its angle.
    virtual void CalcTeeGeometry(int shape, int branchForm, int material, int mode,
                                 double& arm1Deg, double& arm2Deg, double& arm3Deg,
                                 int teeOption1, int teeOption2, int teeOption3,
                                 FittingGeometry& out);
    // The cross from its four arm angles (in and out).
    virtual void CalcCrossGeometry(int shape, int branchForm, int material, double& arm1Deg,
                                   double& arm2Deg, double& arm3Deg, double& arm4Deg,
                                   FittingGeometry& out);
    // The 45-degree tee.
    virtual void CalcXTeeGeometry(int shape, int branchForm, int material, int upDown,
                                  int swingNo, double arm1Deg, double arm2Deg, double arm3Deg,
                                  int swhType, FittingGeometry& out);
    // The tees turning down into and up from a riser; the double-line angle in and out.
    virtual void CalcRiserDownTeeGeometry(int shape, int branchForm, int material, int upDown,
                                          double& doubleAngleDeg, int riserOption1,
                                          int riserOption2, int swhType, int& riserOption3,
                                          FittingGeometry& out);
    virtual void CalcRiserUpTeeGeometry(int shape, int branchForm, int material, int upDown,
                                        double& doubleAngleDeg, int riserOption1,
                                        int riserOption2, int swhType, int& riserOption3,
                                        FittingGeometry& out);
    // The riser fitting of a route; the branch angle in and out, out.result the fitting kind.
    virtual void CalcRouteTeeGeometry(int shape, int branchForm, int material, int riserOption,
                                      double& branchAngleDeg, FittingGeometry& out);
    // The reducer and the route's offset piece; the reversal flag in and out.
    virtual void CalcHopperGeometry(int shape, int& reve, int material, int ptcg, int hflg,
                                    double hle2, double hle3, FittingGeometry& out);
    virtual void CalcSModelGeometry(int shape, int& reve, int material, int offsetOption,
                                    FittingGeometry& out);
    // The rectangular/round transition.
    virtual void CalcSquareCircleGeometry(int shape, int conv, int material, int option1,
                                          int option2, FittingGeometry& out);
    // The joint between two routes.
    virtual void CalcRouteJointGeometry(int shape, int material, FittingGeometry& out);
};

// The engine's calculator: the one set last, else the default one.
FittingCalculator& CurrentFittingCalculator();
// Makes calculator the engine's (null: back to the default); the engine state reset drops it.
void SetFittingCalculator(std::shared_ptr<FittingCalculator> calculator);

// Frees the groups of a geometry result when it goes out of scope, whatever path a writer takes.
class GeometryGroupsGuard {
public:
    explicit GeometryGroupsGuard(FittingGeometry& geometry) : m_geometry(geometry) {}
    ~GeometryGroupsGuard();
    GeometryGroupsGuard(const GeometryGroupsGuard&) = delete;
    GeometryGroupsGuard& operator=(const GeometryGroupsGuard&) = delete;

private:
    FittingGeometry& m_geometry;
};

}  // namespace tarvo::duct
