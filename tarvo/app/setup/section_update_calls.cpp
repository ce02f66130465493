// Recorded section follow-ups.
#include "tarvo/app/setup/section_update_calls.h"

#include "tarvo/app/pending_calls.h"

// Records one pending call per id, then empties the caller's list by swapping in a temporary.
void KxceComn_UpdateWithSections(host::ObjectIdList& ids)
{
    for (const host::ObjectId id : ids)
        tarvo::RecordPendingCall(L"KxceComn_UpdateWithSections", id);
    host::ObjectIdList().swap(ids);
}
