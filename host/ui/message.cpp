// Synchronous message delivery.
#include "host/ui/message.h"

#include "host/ui/detail/window_registry.h"

namespace host {

LResult Send(WindowHandle window, MessageId id, WParam wParam, LParam lParam)
{
    const detail::WindowRecord* record = detail::WindowRegistry::Get().Find(window);
    if (record == nullptr)
        return 0;
    return CallProcedure(record->procedure, window, id, wParam, lParam);
}

LResult CallProcedure(WindowProc proc, WindowHandle window, MessageId id, WParam wParam,
                      LParam lParam)
{
    return proc == nullptr ? 0 : proc(window, id, wParam, lParam);
}

}  // namespace host
