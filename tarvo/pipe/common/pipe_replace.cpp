// The pipe piece rebuild the route rules call back, and the record of route builder calls.
#include "tarvo/pipe/common/pipe_replace.h"

#include "host/db/entities/line.h"

#include <utility>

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

int PipeComn_RebuildPieceMaker(host::ObjectId oldLine, host::Line* line, host::Point3d measureStart,
                               host::Point3d measureEnd, host::ObjectId* newId, double* length)
{
    if (line == nullptr)
        return -1;
    return PipeComn_rootReplaceBlockEx(oldLine, line->Start(), line->End(), measureStart,
                                       measureEnd, newId, length);
}
