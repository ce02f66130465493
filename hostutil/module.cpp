// The library's own module handle, for look-ups of its file and its language resources.
#include "hostutil/module.h"

namespace hostutil {

host::ModuleHandle LibraryModule() noexcept
{
    return host::ThisModule();
}

}  // namespace hostutil
