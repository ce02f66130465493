// Recorded calls of the group redraws.
#include "tarvo/app/route_redraw_calls.h"

#include "tarvo/app/pending_calls.h"

void ChgeComn_RootSingle(const host::ObjectIdList& members)
{
    for (const host::ObjectId id : members)
        tarvo::RecordPendingCall(L"ChgeComn_RootSingle", id);
}

void ChgeComn_SwitchSingleDouble(const host::ObjectIdList& members, int /*single*/, int /*redraw*/)
{
    for (const host::ObjectId id : members)
        tarvo::RecordPendingCall(L"ChgeComn_SwitchSingleDouble", id);
}
