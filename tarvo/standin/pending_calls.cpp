// The process-wide record of calls into routines whose engines are not in this module yet.
#include "tarvo/standin/pending_calls.h"

namespace tarvo {
namespace {

// Main thread only.
std::vector<PendingCall>& CallList()
{
    static std::vector<PendingCall> calls;
    return calls;
}

}  // namespace

void RecordPendingCall(const StandInDeclaration& routine, host::ObjectId id)
{
    CallList().push_back({routine.Routine(), id});
}

const std::vector<PendingCall>& PendingCalls()
{
    return CallList();
}

host::ObjectIdList PendingCallIds(const std::wstring& routine)
{
    host::ObjectIdList ids;
    for (const PendingCall& call : CallList())
        if (call.routine == routine)
            ids.push_back(call.id);
    return ids;
}

void ClearPendingCalls()
{
    CallList().clear();
}

}  // namespace tarvo
