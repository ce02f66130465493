// The two legs of a 45-degree drop onto an equipment port.
#include "tarvo/duct/drag/connect45_drop.h"

namespace tarvo::duct {

void DrawConnect45Drop(const Connect45Plan& plan, host::ObjectId piece,
                       const host::Point3d& segmentStart, const host::Point3d& port,
                       const std::wstring& portLevelText, Connect45Steps& steps)
{
    if (plan.refused)
        return;
    constexpr int kUpperLeg = 2;
    constexpr int kLowerLeg = 1;
    steps.ApplyChangeTable();
    // U is where the leg starts, segmentStart the corner behind it and T its end.
    steps.DrawLeg(kUpperLeg, plan.upper, segmentStart, plan.lower, piece, &portLevelText);
    steps.SetRouteHeight(static_cast<int>(plan.portHeight));
    // NewestPart is asked after the upper leg has been committed, so the lower leg continues from
    // what that leg left, or from the piece itself when the list is empty.
    steps.DrawLeg(kLowerLeg, plan.lower, plan.upper, port, steps.NewestPart(piece), nullptr);
    steps.Finish();
}

}  // namespace tarvo::duct
