// KxAinReport.arx's exports: the host's entry, its API version and the suite's add-in marker.
// Each is a thin firewall over the application object.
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

}  // extern "C"
