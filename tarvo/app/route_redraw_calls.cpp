// The recorded call of the marked pipe route-mark rebuild.
#include "tarvo/app/route_redraw_calls.h"

#include "tarvo/standin/owners.h"
#include "tarvo/pipe/common/pipe_replace.h"

namespace {
// Route builders this file stands in for until their engines are in the suite.
const tarvo::StandInDeclaration kPipeComnRootReplaceBlockSMStandIn{
    tarvo::StandInKind::Recorder, "PipeComn_rootReplaceBlockSM", tarvo::owner::kPipePiecesRebuilt};

}  // namespace

int PipeComn_rootReplaceBlockSM(host::ObjectId piece, const host::Point3d& start,
                                const host::Point3d& end, const host::Point3d& length1,
                                const host::Point3d& length2)
{
    tarvo::pipe::RecordRouteBuilderCall(kPipeComnRootReplaceBlockSMStandIn,
                                        {{}, piece, start, end, length1, length2});
    return 0;
}
