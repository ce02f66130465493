// The add-in's exports: the host's entry and version, and the marker by which the main plug-in's
// add-in loader knows a suite add-in.
#include "AddIn/KXGenTaniDlg/app/startup.h"

#include "host/editor/plugin.h"

namespace {

gentani::GenTaniApp& App()
{
    static gentani::GenTaniApp app;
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

[[gnu::visibility("default")]] const wchar_t* KxAddIn_$$6525dim()
{
    return L"KX Add In Application";
}

}  // extern "C"
