// The exported entry of Tarvo.arx. It lives apart from the application so that test programs can
// link the plug-in's code without a second entry.
#include "tarvo/app/entry.h"

namespace {

tarvo::TarvoApp& App()
{
    static tarvo::TarvoApp app;
    return app;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    return host::RunEntry(App(), message, appId);
}

extern "C" [[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}
