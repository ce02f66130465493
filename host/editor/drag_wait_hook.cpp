// The hook a drag calls when it waits on an empty input queue.
#include "host/editor/drag_wait_hook.h"

#include "host/ui/input_queue.h"

namespace host {
namespace {

DragWaitHook& Hook()
{
    static DragWaitHook hook;
    return hook;
}

}  // namespace

void SetDragWaitHook(DragWaitHook hook)
{
    Hook() = std::move(hook);
}

void OfferDragWait()
{
    if (!Hook() || !InputQueue::Get().IsEmpty())
        return;
    // A copy, so that the hook may replace itself while it runs.
    const DragWaitHook hook = Hook();
    hook();
}

}  // namespace host
