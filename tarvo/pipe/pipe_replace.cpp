// The recorded pipe route builder.
#include "tarvo/pipe/pipe_replace.h"

#include "kxcomn/data/route/route_line_blocks.h"

#include "host/db/entities/line.h"

#include <utility>

namespace tarvo::pipe {
namespace {

// Keeps one process-wide list of route builder calls, created on first use and shared by the
// functions that add to, read and clear it. PipeComn_RebuildPieceMaker adds its entry before
// RuleComn_rootBlock does the work, so a failed build is listed too.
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
    // This refers to the live list, not a copy: later calls add to it and clearing empties it.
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

int PipeComn_RebuildPieceMaker(host::ObjectId oldLine, host::Line* line, host::Point3d measureStart,
                               host::Point3d measureEnd, host::ObjectId* newId, double* length)
{
    // The test precedes the recording, which reads the line's ends, so a null line leaves no
    // entry.
    if (line == nullptr)
        return -1;
    tarvo::pipe::RecordRouteBuilderCall({L"PipeComn_RebuildPieceMaker", oldLine, line->Start(),
                                         line->End(), measureStart, measureEnd});
    return RuleComn_rootBlock(line, measureStart, measureEnd, newId, length);
}
