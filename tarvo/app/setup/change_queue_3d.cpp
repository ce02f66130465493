// The 3D change queue. Until the queue is kept here, each report records its call
// (pending_calls.h).
#include "tarvo/app/setup/change_queue_3d.h"

#include "tarvo/app/pending_calls.h"

void KxceComn_Draw3D(host::ObjectId id, int, int refresh)
{
    tarvo::RecordPendingCall(L"KxceComn_Draw3D", id);
    if (refresh != 0)
        KxceComn_Refresh3DView();
}

void KxceComn_Draw3DList(host::ObjectIdList& ids, int, int refresh)
{
    for (const host::ObjectId id : ids)
        tarvo::RecordPendingCall(L"KxceComn_Draw3D", id);
    if (refresh != 0)
        KxceComn_Refresh3DView();
    ids.clear();
    ids.shrink_to_fit();
}

void KxceComn_Suspend3D(int, bool)
{
    tarvo::RecordPendingCall(L"KxceComn_Suspend3D", {});
}

void KxceComn_Refresh3DView()
{
    tarvo::RecordPendingCall(L"KxceComn_Refresh3DView", {});
}
