// The recorded pipe route builder.
#include "tarvo/pipe/pipe_replace.h"

#include <utility>

namespace tarvo::pipe {
namespace {

std::vector<RouteBuilderCall>& Calls()
{
    static std::vector<RouteBuilderCall> calls;
    return calls;
}

}  // namespace

void RecordRouteBuilderCall(RouteBuilderCall call)
{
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
    tarvo::pipe::RecordRouteBuilderCall(
        {L"PipeComn_rootReplaceBlock", piece, start, end, length1, length2});
    return 0;
}
