// The run's scope.
#include "tarvo/addin/autoroute/autoroute_run_scope.h"

#include "tarvo/common/change_queue_3d.h"

#include "host/db/database.h"
#include "host/db/undo_history.h"
#include "host/editor/sysvars.h"

namespace tarvo::addin::autoroute {

// OSMODE is read before the body zeroes it, so the user's value can be given back. The database is
// kept so that the undo group ends where it began.
RunScope::RunScope(bool direct)
    : m_osmode(host::GetVarInt(L"OSMODE")), m_direct(direct), m_db(host::WorkingDatabase())
{
    (void)host::SetVarInt(L"OSMODE", 0);
    if (m_db != nullptr)
        host::BeginUndoGroup(*m_db);
    if (m_direct)
        KxceComn_Suspend3D(1, true);
}

RunScope::~RunScope()
{
    // Members are destroyed after this body, so m_oneUndoStep is still in force while the group
    // closes.
    if (m_db != nullptr)
        (void)host::EndUndoGroup(*m_db);
    (void)host::SetVarInt(L"OSMODE", m_osmode);
    if (m_direct)
        KxceComn_Suspend3D(0, true);
}

}  // namespace tarvo::addin::autoroute
