// The drawing-wide plan angle of the section drawings.
#include "tarvo/equipment/palette/kiki_section_angle.h"

#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace {

// The pipe section engine's view angle replaces this value.
const tarvo::StandInDeclaration kPlanAngleStandIn{tarvo::StandInKind::Refusal,
                                                  "SectionPlanAngle", tarvo::owner::kPipeSections};

double& PlanAngle()
{
    static double angle = 0;
    return angle;
}

}  // namespace

double SectionPlanAngle()
{
    return PlanAngle();
}

void SetSectionPlanAngle(double degrees)
{
    PlanAngle() = degrees;
}
