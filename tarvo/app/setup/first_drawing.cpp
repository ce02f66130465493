// KX_INIT.
#include "tarvo/app/setup/first_drawing.h"

#include "tarvo/app/pending_calls.h"

namespace tarvo {

void RunKxInit()
{
    RecordPendingCall(L"KX_INIT", {});
}

}  // namespace tarvo
