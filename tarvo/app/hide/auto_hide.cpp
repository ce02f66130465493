// The automatic hidden-line decision. Until the decision is written, each routine records its
// call (pending_calls.h) and answers "nothing done".
#include "tarvo/app/hide/auto_hide.h"

#include "tarvo/app/pending_calls.h"

// Each routine answers with a constant, and those that record a call pass on just their name and
// one object id; the remaining arguments are unnamed and unread. Output lists and points therefore
// stay as the caller left them. The constants differ: 0 here, -1 from the other int routines, and
// false for the plane origin.
int KxceComn_AutoHideEntity(host::ObjectId part, const wchar_t*, bool,
                            const std::vector<host::ObjectId>*, std::vector<host::ObjectId>*, int,
                            const std::vector<host::ObjectId>*)
{
    tarvo::RecordPendingCall(L"KxceComn_AutoHideEntity", part);
    return 0;
}

int KxceComn_SelectOverlapping(host::ObjectId part, std::vector<host::ObjectId>&,
                               const std::vector<host::ObjectId>*, const bool*)
{
    tarvo::RecordPendingCall(L"KxceComn_SelectOverlapping", part);
    return -1;
}

void KxceComn_RehideRoutes(host::ObjectId part, const std::vector<host::ObjectId>*)
{
    tarvo::RecordPendingCall(L"KxceComn_RehideRoutes", part);
}

int KxceComn_HideUnderPart(host::ObjectId part, const wchar_t*, host::Database&)
{
    tarvo::RecordPendingCall(L"KxceComn_HideUnderPart", part);
    return -1;
}

int KxceComn_CheckLevelJoint(host::ObjectId first, host::ObjectId, int)
{
    tarvo::RecordPendingCall(L"KxceComn_CheckLevelJoint", first);
    return -1;
}

void KxceComn_CheckInterference(host::ObjectId first, host::ObjectId)
{
    tarvo::RecordPendingCall(L"KxceComn_CheckInterference", first);
}

// Takes no object id and records nothing; the answer is -1 for any list and text.
int KxceComn_FindString(const std::vector<std::wstring>&, const wchar_t*, bool)
{
    return -1;
}

// The point is not written, so a caller must test the result before using it.
bool KxceComn_GetPlaneOrigin(host::Database&, host::ObjectId part, host::Point3d&)
{
    tarvo::RecordPendingCall(L"KxceComn_GetPlaneOrigin", part);
    return false;
}
