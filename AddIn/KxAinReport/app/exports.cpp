// KxAinReport.arx's exports: the host's entry, its API version and the suite's add-in marker.
// Each is a thin firewall over the application object.
#include "AddIn/KxAinReport/app/later_commands.h"
#include "AddIn/KxAinReport/app/report_app.h"

#include "host/editor/plugin.h"

namespace {

CKxAinReportApp& App()
{
    static CKxAinReportApp app;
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

// The commands that still stand in for their later bodies, one tab-separated line each, for
// hostcad's listing of the loaded suite.
[[gnu::visibility("default")]] int KxStandInListing(void (*take)(const char* line, void* user),
                                                    void* user)
{
    if (take == nullptr)
        return 0;
    const std::vector<std::string> lines = kxreport::StandInLines();
    for (const std::string& line : lines)
        take(line.c_str(), user);
    return static_cast<int>(lines.size());
}

}  // extern "C"
