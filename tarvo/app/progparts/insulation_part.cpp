// The insulation-part fall-back: no insulation-part builder is linked yet, so nothing is built.
#include "tarvo/app/progparts/insulation_part.h"

#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

namespace {

// The insulation parts of the pipe palette build nothing until their builder is in the suite.
const tarvo::StandInDeclaration kInsulationBlockStandIn{
    tarvo::StandInKind::Refusal, "PipeComn_MakeInsulationBlock", tarvo::owner::kPipePalette};

}  // namespace

bool PipeComn_MakeInsulationBlock(host::ObjectId, const std::wstring&, const std::wstring&, bool,
                                  bool)
{
    return false;
}
