// Window-message filters: functions that see every message the pump (or PeekNext) takes out of
// the queue, before the get-message hooks and before it is dispatched, for as long as they are
// installed, nested loops (modal dialogs, drags) included. They watch only: the message always
// goes on.
#pragma once

#include "host/base/modules.h"
#include "host/base/status.h"
#include "host/export.h"
#include "host/ui/message.h"

#include <cstddef>

namespace host {

using WindowMessageFilter = void (*)(const Message& message);

// InvalidInput for null, DuplicateKey when installed already.
HOST_API Status AddWindowMessageFilter(WindowMessageFilter filter);
// KeyNotFound when not installed.
HOST_API Status RemoveWindowMessageFilter(WindowMessageFilter filter);
// Removes the filters whose function lies in the module (one about to be unloaded); how many.
HOST_API std::size_t RemoveWindowMessageFiltersOf(ModuleHandle module);

}  // namespace host
