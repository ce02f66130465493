// Version stamp.
#include "tarvo/app/shell/version_stamp.h"

#include "tarvo/app/pending_calls.h"

namespace tarvo {

void CheckVersionStamp()
{
    RecordPendingCall(L"CheckVersionStamp", {});
}

void RenameOldLayers()
{
    RecordPendingCall(L"RenameOldLayers", {});
}

}  // namespace tarvo
