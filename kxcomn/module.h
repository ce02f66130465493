// The common library's own module: its file and the resources chosen for it.
#pragma once

#include "host/base/modules.h"
#include "kxcomn/export.h"

namespace kxcomn {

// This library's module handle (never null once loaded).
KXCOMN_API host::ModuleHandle LibraryModule() noexcept;

}  // namespace kxcomn
