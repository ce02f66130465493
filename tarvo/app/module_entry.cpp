// The exported entry of Tarvo.arx. It lives apart from the application so that test programs can
// link the plug-in's code without a second entry.
#include "tarvo/app/entry.h"
#include "tarvo/standin/stand_ins.h"

#include <string>
#include <vector>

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

// The stand-ins this module holds, one tab-separated line each (tarvo::StandInListing), for
// hostcad's listing of the loaded suite.
extern "C" [[gnu::visibility("default")]] int KxStandInListing(
    void (*take)(const char* line, void* user), void* user)
{
    if (take == nullptr)
        return 0;
    const std::vector<std::string> lines = tarvo::StandInListing();
    for (const std::string& line : lines)
        take(line.c_str(), user);
    return static_cast<int>(lines.size());
}
