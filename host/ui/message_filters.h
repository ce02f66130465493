// Window-message filters: functions that see every message the pump (or PeekNext) takes out of
// the queue, before the get-message hooks and before it is dispatched, for as long as they are
// installed, nested loops (modal dialogs, drags) included. A watching filter only sees the
// message; a consuming filter answers true to take it, and then the filters after it, the hooks
// and the window never see it (a message PeekNext hands out goes to its caller all the same).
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

// InvalidInput for null, DuplicateKey when installed already.
HOST_API Status AddWindowMessageFilter(WindowMessageFilter filter);
HOST_API Status AddWindowMessageFilter(ConsumingMessageFilter filter);
HOST_API Status AddWindowMessageFilter(std::nullptr_t);
// KeyNotFound when not installed.
HOST_API Status RemoveWindowMessageFilter(WindowMessageFilter filter);
HOST_API Status RemoveWindowMessageFilter(ConsumingMessageFilter filter);
// Removes the filters whose function lies in the module (one about to be unloaded); how many.
HOST_API std::size_t RemoveWindowMessageFiltersOf(ModuleHandle module);

}  // namespace host
