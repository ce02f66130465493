// Calls into routines whose engines live in other parts of the suite (hidden lines, leader
// annotations, the 3D view): until those engines are in this module, each such routine records
// its call here, in order, so that the callers' sequence can be followed and checked. Main thread
// only; one process-wide list.
#pragma once

#include "host/db/ids.h"

#include <string>
#include <vector>

namespace tarvo {

struct PendingCall {
    std::wstring routine;  // the routine's name, e.g. "KxceComn_UndoHide"
    host::ObjectId id;     // the object it was called for (null when it takes none)
};

// Appends one call.
void RecordPendingCall(std::wstring routine, host::ObjectId id);
// The calls recorded since the last clear, oldest first.
const std::vector<PendingCall>& PendingCalls();
// The ids recorded for one routine, in order.
host::ObjectIdList PendingCallIds(const std::wstring& routine);
void ClearPendingCalls();

}  // namespace tarvo
