// Recorded calls into the hidden-line and leader-annotation engines.
#include "tarvo/app/hidden_line_calls.h"

#include "tarvo/app/pending_calls.h"

int KxceComn_AutoHideEntity(host::ObjectId id)
{
    tarvo::RecordPendingCall(L"KxceComn_AutoHideEntity", id);
    return 0;
}

int KxceComn_UndoHide(host::ObjectId id)
{
    tarvo::RecordPendingCall(L"KxceComn_UndoHide", id);
    return -1;
}

bool KxceComn_BreakByLine(host::ObjectId piece, const host::Point3d&, const host::Point3d&,
                          const host::Point3d&, const host::Point3d&, int, int)
{
    tarvo::RecordPendingCall(L"KxceComn_BreakByLine", piece);
    return false;
}

void KxceComn_EraseLeaderAnno(host::ObjectId id)
{
    tarvo::RecordPendingCall(L"KxceComn_EraseLeaderAnno", id);
}

void KxceComn_ReMakeLeaderAnno(host::ObjectId id)
{
    tarvo::RecordPendingCall(L"KxceComn_ReMakeLeaderAnno", id);
}
