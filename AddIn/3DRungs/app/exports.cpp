// 3DRungs.arx's exports: the host's entry and its API version, and the stand-in listing of the
// job. Each is a thin firewall over the plug-in's C++ functions.
#include "AddIn/3DRungs/app/rungs_app.h"
#include "AddIn/3DRungs/app/stand_ins.h"

#include <string>
#include <vector>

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

[[gnu::visibility("default")]] int KxStandInListing(void (*take)(const char* line, void* user),
                                                    void* user)
{
    if (take == nullptr)
        return 0;
    const std::vector<std::string> lines = rungs::RungsStandInLines();
    for (const std::string& line : lines)
        take(line.c_str(), user);
    return static_cast<int>(lines.size());
}

}  // extern "C"
