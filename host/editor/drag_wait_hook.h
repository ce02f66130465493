// The drag's wait for input: a drag (a jig) that finds the input queue empty offers the moment
// to whoever feeds the queue (a script runner), which may act while the drag waits, such as
// taking a picture of the dialog that owns the drag, and queue the input that follows. Nothing
// queued ends the drag with cancel as before. Main thread only.
#pragma once

#include "host/export.h"

#include <functional>

namespace host {

using DragWaitHook = std::function<void()>;
// An empty function removes the hook; none at first.
HOST_API void SetDragWaitHook(DragWaitHook hook);
// Called by a drag before it reads its next input: runs the hook when the queue is empty.
HOST_API void OfferDragWait();

}  // namespace host
