// KXPlotImage.arx's exports: the host's entry, its API version and the suite's add-in marker.
// Each is a thin firewall over the application object.
#include "AddIn/KXPlotImage/app/plot_app.h"

#include "host/editor/plugin.h"

namespace {

CKXPlotImageApp& App()
{
    static CKXPlotImageApp app;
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
