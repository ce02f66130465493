/*
 * Keeps one session, made at first use and reset by assignment.
 */
#include "AddIn/KXSetCableInfo/app/cable_session.h"

namespace cableinfo {

CableSession& Session()
{
    static CableSession session;
    return session;
}

void ResetSession()
{
    Session() = CableSession{};
}

}  // namespace cableinfo
