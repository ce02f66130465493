// Recorded calls of the group redraws.
#include "tarvo/app/route_redraw_calls.h"

#include "tarvo/app/pending_calls.h"
#include "tarvo/pipe/pipe_replace.h"

void ChgeComn_RootSingle(const host::ObjectIdList& members)
{
    for (const host::ObjectId id : members)
        tarvo::RecordPendingCall(L"ChgeComn_RootSingle", id);
}

int PipeComn_rootReplaceBlockSM(host::ObjectId piece, const host::Point3d& start,
                                const host::Point3d& end, const host::Point3d& length1,
                                const host::Point3d& length2)
{
    tarvo::pipe::RecordRouteBuilderCall(
        {L"PipeComn_rootReplaceBlockSM", piece, start, end, length1, length2});
    return 0;
}
