// KXTA.arx's exports: the host's entry, its API version, the suite's add-in marker, the
// decimals set by the configuration add-in and the route-route check the main plug-in calls.
// Each is a thin firewall over the add-in's C++ functions.
#include "AddIn/KXTA/app/main_plugin.h"
#include "AddIn/KXTA/app/stand_ins.h"
#include "AddIn/KXTA/app/ta_app.h"
#include "AddIn/KXTA/checks/route_route_check.h"

#include "host/db/ids.h"

#include <string>
#include <vector>

namespace {

CKXTAApp& App()
{
    static CKXTAApp app;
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

// The text arrives by value; an empty one keeps the decimals.
[[gnu::visibility("default")]] void KxSetRealAccuracy(std::wstring text) noexcept
{
    kxta::SetRealAccuracy(text);
}

// The main plug-in calls it after KX_MAKE_PIPE and KX_MAKE_DUCT with the new route and one
// other; it marks their crossing where no mark is yet and answers 1 in every case.
[[gnu::visibility("default")]] int KXAddinInterfere_KeiroAndKeiro(host::ObjectId first,
                                                                  host::ObjectId second) noexcept
{
    return kxta::InterfereRoutePair(first, second);
}

// The add-in's stand-ins for the job's listing, each line handed to take.
[[gnu::visibility("default")]] int KxStandInListing(void (*take)(const char* line, void* user),
                                                    void* user)
{
    if (take == nullptr)
        return 0;
    const std::vector<std::string> lines = kxta::StandInLines();
    for (const std::string& line : lines)
        take(line.c_str(), user);
    return static_cast<int>(lines.size());
}

}  // extern "C"
