// 3DRungs.arx's exports: the host's entry and its API version, and the stand-in listing of the
// job. Each is a thin firewall over the plug-in's C++ functions.
#include "AddIn/3DRungs/app/rungs_app.h"

namespace {

// Built before the entry is first called; its constructor does nothing.
CMy3DRungsApp theRungsApp;

}  // namespace

extern "C" {

[[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    return host::RunEntry(theRungsApp, message, appId);
}

[[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}

// The command chain runs whole (ladder dialog, placement window, placement drag): the plug-in
// lists no stand-in.
[[gnu::visibility("default")]] int KxStandInListing(void (* /*take*/)(const char* line, void* user),
                                                    void* /*user*/)
{
    return 0;
}

}  // extern "C"
