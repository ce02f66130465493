// The pipe calculator's formulas: the size for a flow within the allowed velocity and unit loss,
// and the Hazen-Williams unit loss and the velocity of a size.
#include "AddIn/KxKXCAL/calc/cal_com_func.h"

#include "host/ui/dialogs.h"

#include <cmath>

namespace {

constexpr wchar_t kPipeKindTableFailed[] = L"管種ﾌｧｲﾙの読み込みに失敗しました";
// The velocity formula's constant, kept to these digits so that sizes and results agree with
// the values users have worked with.
constexpr double kPipePi = 3.14159265358979;

// L/min into m³/s.
double PipeFlowM3PerS(double flowLPerMin)
{
    return flowLPerMin / 60.0 / 1000.0;
}

}  // namespace

double cKXCAL_ComFunc::GetPipeSizeFromVelocity(const PipeCalcRecord& record) const
{
    const double flow = PipeFlowM3PerS(record.flow);  // q
    const double d0 = 1000.0 * std::sqrt(4.0 * flow / (kPipePi * record.allowedVelocity));
    return RoundUpToTableSize(record.pipeKind, d0);
}

bool cKXCAL_ComFunc::CalcPipeLossAndVelocity(PipeCalcRecord& record)
{
    record.unitLoss = 0.0;
    record.velocity = 0.0;
    const double coefficient = GetPipeKindCoefficient(record.pipeKind);  // C
    if (record.size <= 0.0 || record.flow <= 0.0 || coefficient <= 0.0)
        return false;
    const double flow = PipeFlowM3PerS(record.flow);  // q [m³/s]
    const double diameter = record.size * 0.001;      // d [m]
    record.unitLoss = 10.666 * std::pow(coefficient, -1.85) * std::pow(diameter, -4.85) *
                      std::pow(flow, 1.85) * 10197.0;
    record.velocity = 4.0 * flow / (diameter * diameter * kPipePi);
    return true;
}

bool cKXCAL_ComFunc::CheckPipeLimits(const PipeCalcRecord& record) const
{
    return record.unitLoss > 0.0 && record.velocity > 0.0 &&
           record.unitLoss <= record.allowedUnitLoss && record.velocity <= record.allowedVelocity;
}

bool cKXCAL_ComFunc::ChoosePipeSize(PipeCalcRecord& record)
{
    // A kind without a table is still tried with d0: the choice then stands or falls by it.
    (void)LoadPipeSizeTable(record.pipeKind);
    record.size = GetPipeSizeFromVelocity(record);
    while (record.size > 0.0) {
        (void)CalcPipeLossAndVelocity(record);
        if (CheckPipeLimits(record))
            return true;
        const double next = GetNextLargerSize(record.pipeKind, record.size);
        if (next <= 0.0)
            return false;
        record.size = next;
    }
    return false;
}

bool cKXCAL_ComFunc::LoadPipeKind(PipeCalcRecord& record, host::WindowHandle owner)
{
    if (!LoadPipeSizeTable(record.pipeKind)) {
        (void)host::ShowMessageBox(owner, kPipeKindTableFailed, L"");
        return false;
    }
    return CalcPipeLossAndVelocity(record);
}
