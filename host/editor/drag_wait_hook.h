// The drag's wait for input: a drag (a jig), or a prompt, that finds the input queue empty offers
// the moment to whoever feeds the queue (a script runner), which may act while it waits, such as
// taking a picture of the dialog that owns the drag or of the drawing, and queue the input that
// follows. Nothing queued ends the drag or the prompt with cancel as before. Main thread only.
#pragma once

#include "host/db/fwd.h"
#include "host/export.h"

#include <functional>

namespace host {

using DragWaitHook = std::function<void()>;
// An empty function removes the hook; none at first.
HOST_API void SetDragWaitHook(DragWaitHook hook);
// Called by a drag before it reads its next input: runs the hook when the queue is empty.
HOST_API void OfferDragWait();
// The preview entity of the drag running now, as its frames show it on screen; null when no drag
// runs, it has no preview or DRAGMODE 0 keeps previews off the screen. It lives while the drag
// runs.
HOST_API const Entity* ShownDragPreview();

}  // namespace host
