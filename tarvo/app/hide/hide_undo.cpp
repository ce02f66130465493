// Undoing and mending hidden-line cuts. Until they are written, each routine records its call
// (pending_calls.h) and answers "not done".
#include "tarvo/app/hide/hide_undo.h"

#include "tarvo/app/pending_calls.h"

// Most of these routines hand their name and the part's id to RecordPendingCall and return a fixed
// answer, -1 for int and false for bool. No other argument is read.
int KxceComn_UndoHide(host::ObjectId part)
{
    tarvo::RecordPendingCall(L"KxceComn_UndoHide", part);
    return -1;
}

// Forwards to the plain undo, so the recorded name is KxceComn_UndoHide, not this routine's own.
int KxceComn_UndoHideKeepingJoints(host::ObjectId part)
{
    return KxceComn_UndoHide(part);
}

bool KxceComn_MendHiddenGaps(host::ObjectId part)
{
    tarvo::RecordPendingCall(L"KxceComn_MendHiddenGaps", part);
    return false;
}

bool KxceComn_BreakByLine(host::ObjectId part, const host::Point3d&, const host::Point3d&,
                          const host::Point3d&, const host::Point3d&, int, int)
{
    tarvo::RecordPendingCall(L"KxceComn_BreakByLine", part);
    return false;
}

bool KxceComn_MendBreakAtLine(host::ObjectId part, host::ObjectId, const host::Point3d&,
                              const host::Point3d&, int, int)
{
    tarvo::RecordPendingCall(L"KxceComn_MendBreakAtLine", part);
    return false;
}

// Records no call and leaves the list as it was passed.
bool KxceComn_GetRouteLinesInOrder(host::ObjectId, std::vector<host::ObjectId>&)
{
    return false;
}
