// The library's own module handle, for look-ups of its file and its language resources.
#include "kxcomn/module.h"

namespace kxcomn {

host::ModuleHandle LibraryModule() noexcept
{
    return host::ThisModule();
}

}  // namespace kxcomn
