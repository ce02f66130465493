// The flexible-duct parameter writers' calculator seam and its default over the engine's
// calculators.
#include "tarvo/flexduct/kduct/kduct_para_calculator.h"

#include "ductform/model/entity_model.h"
#include "kxcomn/data/numeric_helpers.h"
#include "tarvo/flexduct/kduct/kduct_calculator_entries.h"
#include "tarvo/flexduct/kduct/kduct_calculators.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include <cmath>
#include <utility>

namespace tarvo::duct::flex {
namespace {

// The route lies along X when its direction, in whole degrees, is 0 or 180.
bool RouteAlongX(double directionDeg)
{
    // The absolute value lets -180 count like 180, and multiples of 180 such as 360 pass too.
    // 179.7 rounds to 180 and lies along X, while 89.6 rounds to 90 and does not. Comparing with
    // exactly 0.0 works because the angle is already whole.
    return std::fmod(std::fabs(KxComn_C4O5I(directionDeg)), 180.0) == 0.0;
}

FlexTeeRequest TeeRequest(const ParaCalcArgs& a, int roundBranch, int teeKind)
{
    // The values are positional, so their order must follow the members of FlexTeeRequest. Each
    // tee family fills the last two differently: the branch tee from option1 and option2, the
    // route tee only the kind from option1, the riser tees neither.
    return {a.shape != 0, false, a.material, roundBranch != 0, teeKind};
}

// Runs the engine's calculator of the family; out is its outcome.
void RunEngineCalculator(ParaFamily family, const ParaCalcArgs& a, ParaFitting& io,
                         FittingCalcResult& out)
{
    const FlexCalcValues values = WriterFlexValues();
    const bool rect = a.shape != 0;
    switch (family) {
        case ParaFamily::Elbow:
            (void)CalcElbowGeometry(rect, a.material, io.armDeg[0], io.armDeg[1], values, out);
            return;
        case ParaFamily::XYElbow:
            (void)CalcXYElbowGeometry(rect, a.material, a.upDown != 0, a.swingNo != 0, io.armDeg[0],
                                      io.armDeg[1], values, out);
            return;
        case ParaFamily::Elbow45:
            (void)Calc45ElbowGeometry(rect, a.material, a.upDown != 0, a.swingNo != 0, a.direct,
                                      io.armDeg[0], io.armDeg[1], values, out);
            return;
        case ParaFamily::Tee: {
            // The calculator gets a three-element copy because io.armDeg has four. The angles it
            // may have changed are copied back below, since the branch list writes ARM1 to ARM3 as
            // they stand after the calculation; the fourth stays untouched.
            double arms[3] = {io.armDeg[0], io.armDeg[1], io.armDeg[2]};
            (void)CalcTeeGeometry(TeeRequest(a, a.option1, a.option2), arms, values, out);
            for (int i = 0; i < 3; ++i)
                io.armDeg[i] = arms[i];
            return;
        }
        case ParaFamily::Cross: {
            double arms[4] = {io.armDeg[0], io.armDeg[1], io.armDeg[2], io.armDeg[3]};
            (void)CalcCrossGeometry(rect, a.material, arms, values, out);
            for (int i = 0; i < 4; ++i)
                io.armDeg[i] = arms[i];
            return;
        }
        case ParaFamily::RouteTee:
            (void)CalcRouteTeeGeometry(TeeRequest(a, 0, a.option1), 0, RouteAlongX(io.armDeg[0]),
                                       values, out);
            return;
        case ParaFamily::XTee: {
            // The copy is not written back, so io.armDeg keeps the angles the writer gave.
            double arms[3] = {io.armDeg[0], io.armDeg[1], io.armDeg[2]};
            (void)CalcXTeeGeometry(rect, a.material, a.swingNo != 0, arms, values, out);
            return;
        }
        case ParaFamily::ElbowAlt:
            (void)CalcElbowGeometryAlt(rect, a.material, a.upDown != 0, a.option1 != 0, 0, 0,
                                       values, out);
            return;
        case ParaFamily::ElbowEx:
            (void)CalcElbowGeometryEx(rect, a.material, a.upDown != 0, a.option1 != 0, 0, 0,
                                      values, out);
            return;
        // Both directions share one calculator; only the flag comparing the family tells them
        // apart, so a new incline family would count as up.
        case ParaFamily::InclineDown:
        case ParaFamily::InclineUp:
            (void)CalcInclineElbowGeometry(rect, a.material, a.option1 != 0,
                                           family == ParaFamily::InclineDown, 0, false, values,
                                           out);
            return;
        case ParaFamily::RiserDownTee:
        case ParaFamily::RiserUpTee:
            (void)CalcRiserTeeGeometry(TeeRequest(a, 0, 0), family == ParaFamily::RiserDownTee,
                                       a.option1 != 0, a.option2 != 0, io.riserOption, values,
                                       out);
            return;
        // Only the shape and material of the arguments are used. ptcg, hflg, hle2 and hle3 matter
        // only to a calculator that overrides this one.
        case ParaFamily::Hopper:
            (void)CalcHopperGeometry(rect, a.material, 0, 0, 0.0, 0.0, values, out);
            return;
        case ParaFamily::SModel:
            (void)CalcSModelGeometry(rect, a.material, a.option1 != 0, values, out);
            return;
        case ParaFamily::SquareCircle:
            CalcSquareCircleGeometry(rect, a.option1 != 0, a.option2, values, out);
            return;
        case ParaFamily::RouteJoint:
            // The joint is known for round routes of materials 0 to 3 only.
            if (IsKnownMaterial(a.material))
                (void)CalcRouteJointGeometry(rect, values, out);
            return;
    }
}

}  // namespace

ParaFitting::~ParaFitting()
{
    FreeGroups();
}

void ParaFitting::FreeGroups()
{
    // This can run several times on one object: before a calculation, after the list is written
    // and in the destructor. At each call groups must therefore be null or a list that this object
    // still owns.
    KXFreeGroupAll(&groups);
}

ParaCalculator::~ParaCalculator() = default;

void ParaCalculator::Calculate(ParaFamily family, const ParaCalcArgs& args, ParaFitting& io)
{
    FittingCalcResult out;
    RunEngineCalculator(family, args, io, out);
    // The exchange hands the list over and leaves out without it, so io is its one owner. The old
    // io.groups is overwritten without being freed, so a caller that goes round RunParaCalculator
    // must free it first.
    io.groups = std::exchange(out.groups, nullptr);
    io.kind = out.type;
    io.sizes = out.record;
    io.code = out.code;
    // The engine's calculators number the variant by the representation they chose.
    io.vsNo = out.type;
    // The angle that came in is not read by the engine run above; it is simply replaced. hle,
    // offset and reve are not set here, so after RunParaCalculator the first two stay zero and the
    // hopper writer falls back to its own HLE values.
    io.angleDeg = out.rotationDeg;
    // The engine's reducer leaves the second arm along the first.
    io.arm2Deg = io.armDeg[0];
}

ParaCalculator& CurrentParaCalculator()
{
    // A reference to the engine's own pointer, so the default made below is stored there and later
    // calls get the same object. Do not keep the returned reference across SetParaCalculator,
    // which may destroy what it refers to.
    std::shared_ptr<ParaCalculator>& current = KDuctEngine().paraCalculator;
    if (!current)
        current = std::make_shared<ParaCalculator>();
    return *current;
}

void SetParaCalculator(std::shared_ptr<ParaCalculator> calculator)
{
    // A null pointer is stored as it is; the next CurrentParaCalculator call then makes a new
    // default.
    KDuctEngine().paraCalculator = std::move(calculator);
}

}  // namespace tarvo::duct::flex
