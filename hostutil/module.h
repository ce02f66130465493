// The utility library's own module: its file and the resources chosen for it.
#pragma once

#include "host/base/modules.h"
#include "hostutil/export.h"

namespace hostutil {

// This library's module handle (never null once loaded).
HOSTUTIL_API host::ModuleHandle LibraryModule() noexcept;

}  // namespace hostutil
