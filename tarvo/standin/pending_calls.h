// The recorder stand-ins: a call into a routine whose engine is not in the suite yet records
// itself here, in order, so that its callers' sequence can be followed and checked. Each routine
// recorded is declared once where it stands (StandInDeclaration of kind Recorder), naming its
// owner. Main thread only; one process-wide list.
#pragma once

#include "tarvo/standin/stand_ins.h"

#include "host/db/ids.h"

#include <string>
#include <vector>

namespace tarvo {

struct PendingCall {
    std::wstring routine;  // the routine's name, e.g. "KxceComn_UndoHide"
    host::ObjectId id;     // the object it was called for (null when it takes none)
};

// Appends one call of the declared routine.
void RecordPendingCall(const StandInDeclaration& routine, host::ObjectId id);
// The calls recorded since the last clear, oldest first.
const std::vector<PendingCall>& PendingCalls();
// The ids recorded for one routine, in order.
host::ObjectIdList PendingCallIds(const std::wstring& routine);
void ClearPendingCalls();

}  // namespace tarvo
