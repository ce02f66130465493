// Recorded calls into the leader-annotation engine.
#include "tarvo/app/hidden_line_calls.h"

#include "tarvo/app/pending_calls.h"

// Both routines pass their own name and the object id to RecordPendingCall and do nothing else
// here.
void KxceComn_EraseLeaderAnno(host::ObjectId id)
{
    tarvo::RecordPendingCall(L"KxceComn_EraseLeaderAnno", id);
}

void KxceComn_ReMakeLeaderAnno(host::ObjectId id)
{
    tarvo::RecordPendingCall(L"KxceComn_ReMakeLeaderAnno", id);
}
