// The host's entry and API version, compiled into each add-in module: a thin firewall over the
// add-in's application object.
#include "AddIn/shared/module_entry.h"

extern "C" {

[[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    return host::RunEntry(kxaddin::ThisAddInApp(), message, appId);
}

[[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}

}  // extern "C"
