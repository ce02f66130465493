// The default fitting calculator (no fitting) and the engine's choice of calculator.
#include "tarvo/duct/params/fitting_calculator.h"

#include "ductform/model/entity_model.h"
#include "tarvo/duct/state/duct_engine_state.h"

namespace tarvo::duct {

// Virtual in the class, so a derived calculator deleted through a base pointer is destroyed
// completely.
FittingCalculator::~FittingCalculator() = default;

// Without the fitting geometry there is no fitting: code, sizes and groups stay empty.
void FittingCalculator::CalcElbowGeometry(int, int, double&, double&, FittingGeometry&) {}
void FittingCalculator::CalcElbowGeometryAlt(int, int, int, int, FittingGeometry&) {}
void FittingCalculator::CalcElbowGeometryEx(int, int, int, int, FittingGeometry&) {}
// The parameter angle is a reference that is left alone, so the caller goes on with the value it
// passed in.
void FittingCalculator::CalcInclineDownElbowGeometry(int, int, int, double&, int, int,
                                                     FittingGeometry&)
{
}
void FittingCalculator::CalcInclineUpElbowGeometry(int, int, int, double&, int, int,
                                                   FittingGeometry&)
{
}
// The one default that writes to its output. DuctCore_Write45ElbowPara reads result to decide
// whether to hand back 0 as the angle, so it is set here explicitly and doesn't depend on what the
// structure held before.
void FittingCalculator::Calc45ElbowGeometry(int, int, int, int, int, double, double, double&, int,
                                            FittingGeometry& out)
{
    out.result = 0;
}
void FittingCalculator::CalcXYElbowGeometry(int, int, int, int, int, double, double, int,
                                            FittingGeometry&)
{
}
// The arm angles stay as passed in, and so does out: a structure that already holds values keeps
// them, so callers should start from a fresh FittingGeometry.
void FittingCalculator::CalcTeeGeometry(int, int, int, int, double&, double&, double&, int, int,
                                        int, FittingGeometry&)
{
}
void FittingCalculator::CalcCrossGeometry(int, int, int, double&, double&, double&, double&,
                                          FittingGeometry&)
{
}
void FittingCalculator::CalcXTeeGeometry(int, int, int, int, int, double, double, double, int,
                                         FittingGeometry&)
{
}
void FittingCalculator::CalcRiserDownTeeGeometry(int, int, int, int, double&, int, int, int, int&,
                                                 FittingGeometry&)
{
}
void FittingCalculator::CalcRiserUpTeeGeometry(int, int, int, int, double&, int, int, int, int&,
                                               FittingGeometry&)
{
}
void FittingCalculator::CalcRouteTeeGeometry(int, int, int, int, double&, FittingGeometry&) {}
void FittingCalculator::CalcHopperGeometry(int, int&, int, int, int, double, double,
                                           FittingGeometry&)
{
}
void FittingCalculator::CalcSModelGeometry(int, int&, int, int, FittingGeometry&) {}
void FittingCalculator::CalcSquareCircleGeometry(int, int, int, int, int, FittingGeometry&) {}
void FittingCalculator::CalcRouteJointGeometry(int, int, FittingGeometry&) {}

// The reference is to an object owned by the engine state. Fetch it for each calculation instead
// of storing it, since setting another calculator can destroy the one it refers to.
FittingCalculator& CurrentFittingCalculator()
{
    // The default holds no state, so one shared instance serves every call.
    static FittingCalculator noFitting;
    FittingCalculator* set = DuctEngine().fittingCalculator.get();
    return set != nullptr ? *set : noFitting;
}

void SetFittingCalculator(std::shared_ptr<FittingCalculator> calculator)
{
    // Moving into the engine's pointer releases the previous calculator, which is destroyed at
    // this point if nobody else shares it. A null pointer makes CurrentFittingCalculator fall back
    // to the default.
    DuctEngine().fittingCalculator = std::move(calculator);
}

GeometryGroupsGuard::~GeometryGroupsGuard()
{
    // The pointer is read through the reference at the end of the scope, so groups generated after
    // the guard was created are freed too. For the same reason the geometry must outlive the
    // guard.
    KXFreeGroupAll(&m_geometry.groups);
}

}  // namespace tarvo::duct
