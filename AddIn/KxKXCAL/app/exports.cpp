// KxKXCAL.arx's exports: the host's entry, its API version, the suite's add-in marker and the
// listing of the commands that still stand in. Each is a thin firewall over the add-in's C++.
#include "AddIn/KxKXCAL/app/cal_app.h"
#include "AddIn/KxKXCAL/app/stand_ins.h"

#include <string>
#include <vector>

namespace {

CKxCalApp& App()
{
    static CKxCalApp app;
    return app;
}

}  // namespace

extern "C" {

[[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    return host::RunEntry(App(), message, appId);
}

[[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}

// The marker by which the main plug-in's add-in loader knows a suite add-in.
[[gnu::visibility("default")]] const wchar_t* KxAddIn_$$6525dim() noexcept
{
    return L"KX Add In Application";
}

// The commands of this module that still stand in, one tab-separated line each, for hostcad's
// listing of the loaded suite.
[[gnu::visibility("default")]] int KxStandInListing(void (*take)(const char* line, void* user),
                                                    void* user)
{
    if (take == nullptr)
        return 0;
    const std::vector<std::string> lines = kxcal::StandInLines();
    for (const std::string& line : lines)
        take(line.c_str(), user);
    return static_cast<int>(lines.size());
}

}  // extern "C"
