// The part maker that plane blocks are built with, in the least form the plan links need.
#include "tarvo/app/section/plane_part_makers.h"

#include "tarvo/standin/owners.h"
#include "tarvo/standin/pending_calls.h"

namespace {
// The routine this file stands in for until its engine is in the suite.
const tarvo::StandInDeclaration kPipeComnSetElbowP42StandIn{
    tarvo::StandInKind::Recorder, "PipeComn_SetElbowP42", tarvo::owner::kPipeHeightChange};

}  // namespace

void PipeComn_SetElbowP42(host::ObjectId id)
{
    tarvo::RecordPendingCall(kPipeComnSetElbowP42StandIn, id);
}
