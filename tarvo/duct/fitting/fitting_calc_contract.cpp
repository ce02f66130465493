// The dispatch step every fitting calculator ends with.
#include "tarvo/duct/fitting/fitting_calc_contract.h"

#include "tarvo/duct/fitting/fitting_dispatch.h"

namespace tarvo::duct {

// Keeps the caller's record apart from the one enlarged and drawn, then reports how the drawing
// went.
int DispatchFitting(const FittingCalcInput& input, FittingSizeRecord& working,
                    const EnlargedMembers& enlarged, FittingCalcResult& out)
{
    // Must precede the loop: a listed member of 300 stays 300 here while working draws it as 350.
    out.record = working;
    for (int i = 0; i < enlarged.count; ++i)
        working[enlarged.members[i]] += kMaterialTwoAllowance;
    const FittingShapeDraw draw = input.draw != nullptr ? input.draw : &DuctCore_DrawFittingShape;
    out.result = draw(out.code, out.type, working, out.groups);
    if (out.result != kShapeDrawn)
        out.type = kNoFitting;
    return out.result;
}

}  // namespace tarvo::duct
