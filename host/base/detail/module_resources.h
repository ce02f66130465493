// Link between module unloading and the string tables kept per module: when a module is gone, its
// handle may be reused by the next module loaded, so nothing registered for it may stay.
#pragma once

#include "host/base/modules.h"

namespace host::detail {

// Drops the string tables of a module that is no longer loaded, its use as a language module's
// fallback, and its place as the current resource module.
void ForgetModuleResources(ModuleHandle module) noexcept;

}  // namespace host::detail
