// Window-message filters: functions that see every message the pump (or PeekNext) takes out of
// the queue, before the get-message hooks and before it is dispatched, for as long as they are
// installed, nested loops (modal dialogs, drags) included. A watching filter only sees the
// message; a consuming filter answers true to take it, and then the filters after it, the hooks
// and the window never see it (a message PeekNext hands out goes to its caller all the same); a
// rewriting filter may change the message, which the filters after it, the hooks and the window
// then see as it left it (a click turned into a mouse move reaches the window as a move).
// Filters run in the order they were added.
#pragma once

#include "host/base/modules.h"
#include "host/base/status.h"
#include "host/export.h"
#include "host/ui/message.h"

#include <cstddef>

namespace host {

using WindowMessageFilter = void (*)(const Message& message);
using ConsumingMessageFilter = bool (*)(const Message& message);
using RewritingMessageFilter = void (*)(Message& message);

// InvalidInput for null, DuplicateKey when installed already.
HOST_API Status AddWindowMessageFilter(WindowMessageFilter filter);
HOST_API Status AddWindowMessageFilter(ConsumingMessageFilter filter);
HOST_API Status AddWindowMessageFilter(RewritingMessageFilter filter);
HOST_API Status AddWindowMessageFilter(std::nullptr_t);
// KeyNotFound when not installed.
HOST_API Status RemoveWindowMessageFilter(WindowMessageFilter filter);
HOST_API Status RemoveWindowMessageFilter(ConsumingMessageFilter filter);
HOST_API Status RemoveWindowMessageFilter(RewritingMessageFilter filter);
// Removes the filters whose function lies in the module (one about to be unloaded); how many.
HOST_API std::size_t RemoveWindowMessageFiltersOf(ModuleHandle module);

}  // namespace host
