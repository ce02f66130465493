// The exports every add-in of the family carries, compiled into each module beside its own
// record: the host's entry and API version, the suite's add-in marker and the stand-in listing.
// Each is a thin firewall over the frame.
#include "AddIn/shared/frame_app.h"
#include "AddIn/shared/frame_commands.h"

#include <string>
#include <vector>

namespace {

kxaddin::CAddInFrameApp& App()
{
    static kxaddin::CAddInFrameApp app(kxaddin::ThisAddInPolicy());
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

// The marker by which the suite knows one of its add-ins.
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
    const std::vector<std::string> lines = kxaddin::StandInLines(kxaddin::ThisAddInPolicy());
    for (const std::string& line : lines)
        take(line.c_str(), user);
    return static_cast<int>(lines.size());
}

}  // extern "C"
