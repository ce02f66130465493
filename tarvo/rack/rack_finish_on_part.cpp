// The rack route's end on an existing part.
#include "tarvo/rack/rack_finish_on_part.h"

#include "tarvo/standin/owners.h"
#include "tarvo/standin/pending_calls.h"
#include "tarvo/standin/stand_ins.h"

namespace tarvo::rack {
namespace {

const StandInDeclaration kRackFinishOnPartStandIn{StandInKind::Recorder, "RackCore_FinishOnPart",
                                                  owner::kRackDrawing};

}  // namespace

bool RackCore_FinishOnPart(dragdata& /*drag*/, host::ObjectId endPart, CCRackView& /*palette*/,
                           host::ObjectIdList& /*picked*/)
{
    RecordPendingCall(kRackFinishOnPartStandIn, endPart);
    return true;
}

}  // namespace tarvo::rack
