// Recorded reports to the 3D view.
#include "tarvo/app/view_3d_calls.h"

#include "tarvo/app/pending_calls.h"

// Records one pending call per id, with the kind left out, then the refresh, and hands the
// caller's list back empty.
void KxceComn_Draw3DList(host::ObjectIdList& ids, int, int refresh)
{
    for (const host::ObjectId id : ids)
        tarvo::RecordPendingCall(L"KxceComn_Draw3D", id);
    if (refresh != 0)
        tarvo::RecordPendingCall(L"KxceComn_Refresh3DView", {});
    ids.clear();
    ids.shrink_to_fit();
}
