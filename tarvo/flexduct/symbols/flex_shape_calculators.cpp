// The calculators of the flexible-duct symbol fillers over the engine's calculator entries.
#include "tarvo/flexduct/symbols/flex_shape_calculators.h"

#include "tarvo/duct/core/fitting_size_set.h"
#include "tarvo/flexduct/kduct/kduct_calculator_entries.h"

#include <string>
#include <utility>

namespace {

KDuctShapeCalculator& Installed()
{
    static KDuctShapeCalculator calculator;
    return calculator;
}

// The engine's calculator of the kind; its representation 0 means no shape.
void EngineCalculator(KDuctShapeCall& call)
{
    int rep = 0;
    int repCopy = 0;
    tarvo::duct::FittingSizeRecord record{};
    std::wstring code;
    double placement = 0.0;
    switch (call.kind) {
        case KDuctFillKind::Elbow:
            (void)KDuctCore_CalcElbowGeometry(call.rect, call.values[0], rep, call.groups, repCopy,
                                              record, code, call.d[0], call.d[1], placement);
            break;
        case KDuctFillKind::Hopper:
            (void)KDuctCore_CalcHopperGeometry(call.rect, call.values[0], call.flag, call.values[1],
                                               0.0, 0.0, rep, call.groups, repCopy, record, code,
                                               placement);
            break;
        case KDuctFillKind::VerticalElbow:
            (void)KDuctCore_CalcElbowGeometryAlt(call.rect, call.values[0], call.flag, 0, 0, rep,
                                                 call.groups, repCopy, record, code, placement);
            break;
        case KDuctFillKind::Offset:
            (void)KDuctCore_CalcSModelGeometry(call.rect, call.values[0], call.flag, rep,
                                               call.groups, repCopy, record, code, placement);
            break;
        case KDuctFillKind::Transition:
            KDuctCore_CalcSquareCircleGeometry(call.rect, call.values[0], call.values[1], rep,
                                               call.groups, repCopy, record, code, placement);
            break;
        case KDuctFillKind::Tee:
            (void)KDuctCore_CalcTeeGeometry(call.rect, call.values[0], call.values[1], 1, rep,
                                            call.groups, repCopy, record, code, call.d[0],
                                            call.d[1], call.d[2], placement, call.values[2], 0);
            break;
        case KDuctFillKind::Cross:
            (void)KDuctCore_CalcCrossGeometry(call.rect, call.values[0], rep, call.groups, repCopy,
                                              record, code, call.d[0], call.d[1], call.d[2],
                                              call.d[3], placement);
            break;
        case KDuctFillKind::InclineElbow:
            (void)KDuctCore_CalcInclineElbowGeometry(call.rect, call.values[0], 0, call.flag, 0, 0,
                                                     rep, call.groups, repCopy, record, code,
                                                     placement);
            break;
        case KDuctFillKind::RiserDownTee:
            (void)KDuctCore_CalcRiserDownTeeGeometry(call.rect, call.values[0], call.values[1],
                                                     call.flag, 0, call.values[2], rep, call.groups,
                                                     repCopy, record, code, placement);
            break;
        case KDuctFillKind::RiserUpTee:
            (void)KDuctCore_CalcRiserUpTeeGeometry(call.rect, call.values[0], call.values[1],
                                                   call.flag, 0, call.values[2], rep, call.groups,
                                                   repCopy, record, code, placement);
            break;
        case KDuctFillKind::InclineDownElbow:
            (void)KDuctCore_CalcInclineDownElbowGeometry(
                call.rect, call.values[0], call.values[2] != 0 ? 1 : 0, 0, 0, rep, call.groups,
                repCopy, record, code, placement);
            break;
        case KDuctFillKind::InclineUpElbow:
            (void)KDuctCore_CalcInclineUpElbowGeometry(
                call.rect, call.values[0], call.values[2] != 0 ? 1 : 0, 0, 0, rep, call.groups,
                repCopy, record, code, placement);
            break;
        case KDuctFillKind::RouteTee:
            (void)KDuctCore_CalcRouteTeeGeometry(call.rect, 0, call.values[0], call.values[2], rep,
                                                 call.groups, call.d[0], repCopy, record, code);
            break;
        case KDuctFillKind::RouteElbow:
            (void)KDuctCore_CalcElbowGeometryEx(call.rect, call.values[0], call.flag != 0 ? 1 : 0,
                                                call.values[1] != 0 ? 1 : 0, 0, rep, call.groups,
                                                repCopy, record, code, placement);
            break;
        case KDuctFillKind::Elbow45:
            (void)KDuctCore_Calc45ElbowGeometry(call.rect, call.values[0], call.flag != 0 ? 1 : 0,
                                                call.values[1] != 0 ? 1 : 0, call.forked, call.d[0],
                                                call.d[1], rep, call.groups, repCopy, record, code,
                                                placement);
            break;
        case KDuctFillKind::Tee45:
            (void)KDuctCore_CalcXTeeGeometry(call.rect, call.values[0], call.values[1] != 0 ? 1 : 0,
                                             rep, call.groups, repCopy, record, code, call.d[0],
                                             call.d[1], call.d[2], placement);
            break;
        case KDuctFillKind::XYElbow:
            (void)KDuctCore_CalcXYElbowGeometry(
                call.rect, call.values[0], call.flag != 0 ? 1 : 0, call.values[1] != 0 ? 1 : 0, rep,
                call.groups, repCopy, record, code, call.d[0], call.d[1], placement);
            break;
    }
    call.success = rep != 0 && call.groups != nullptr ? 1 : 0;
    call.angleDeg = placement;
}

}  // namespace

void KDuctCore_SetShapeCalculator(KDuctShapeCalculator calculator)
{
    Installed() = std::move(calculator);
}

void KDuctCore_CalcFillShape(KDuctShapeCall& call)
{
    if (Installed())
        Installed()(call);
    else
        EngineCalculator(call);
}
