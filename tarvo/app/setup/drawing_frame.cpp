// The drawing frame.
#include "tarvo/app/setup/drawing_frame.h"

#include "tarvo/app/pending_calls.h"

namespace tarvo {

void MakeDrawingFrame(const FrameValues&, host::ObjectId& frame, FrameKind)
{
    RecordPendingCall(L"MakeDrawingFrame", {});
    frame = {};
}

}  // namespace tarvo
