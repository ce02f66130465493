// The recorded pipe route builder.
#include "tarvo/pipe/common/pipe_replace.h"

#include "tarvo/standin/owners.h"
#include "tarvo/standin/stand_ins.h"

#include "kxcomn/data/route/route_line_blocks.h"

#include "host/db/entities/line.h"

#include <utility>

namespace {
// Route builders this file stands in for until their engines are in the suite.
const tarvo::StandInDeclaration kPipeComnRootReplaceBlockStandIn{
    tarvo::StandInKind::Recorder, "PipeComn_rootReplaceBlock", tarvo::owner::kPipePiecesRebuilt};
const tarvo::StandInDeclaration kPipeComnRebuildPieceMakerStandIn{
    tarvo::StandInKind::Recorder, "PipeComn_RebuildPieceMaker", tarvo::owner::kPipePiecesRebuilt};

}  // namespace

namespace tarvo::pipe {
namespace {

std::vector<RouteBuilderCall>& Calls()
{
    static std::vector<RouteBuilderCall> calls;
    return calls;
}

}  // namespace

void RecordRouteBuilderCall(const StandInDeclaration& builder, RouteBuilderCall call)
{
    call.routine = builder.Routine();
    Calls().push_back(std::move(call));
}

const std::vector<RouteBuilderCall>& RouteBuilderCalls()
{
    return Calls();
}

void ClearRouteBuilderCalls()
{
    Calls().clear();
}

}  // namespace tarvo::pipe

int PipeComn_rootReplaceBlock(host::ObjectId piece, const host::Point3d& start,
                              const host::Point3d& end, const host::Point3d& length1,
                              const host::Point3d& length2)
{
    tarvo::pipe::RecordRouteBuilderCall(kPipeComnRootReplaceBlockStandIn,
                                        {{}, piece, start, end, length1, length2});
    return 0;
}

int PipeComn_RebuildPieceMaker(host::ObjectId oldLine, host::Line* line, host::Point3d measureStart,
                               host::Point3d measureEnd, host::ObjectId* newId, double* length)
{
    if (line == nullptr)
        return -1;
    tarvo::pipe::RecordRouteBuilderCall(
        kPipeComnRebuildPieceMakerStandIn,
        {{}, oldLine, line->Start(), line->End(), measureStart, measureEnd});
    return RuleComn_rootBlock(line, measureStart, measureEnd, newId, length);
}
