// KxBoxToolProbe.arx: stands in for the customer's pit-tool add-in, which is not part of the
// suite, with its one command KX_BOX_TOOL. The command only says on the command line that it was
// called, so that a job can see when the catch-basin section hands the pit tool back.
#include "host/editor/command_line.h"
#include "host/editor/command_stack.h"
#include "host/editor/plugin.h"

namespace {

constexpr wchar_t kProbeGroup[] = L"KXBOXPROBE";

class BoxToolProbeApp : public host::PlugInApp {
public:
    host::EntryResult OnInit(void* appId) override
    {
        host::SetUnloadable(appId);
        host::SetMultiDocumentAware(appId);
        (void)host::CommandStack::Get().Add(kProbeGroup, L"KX_BOX_TOOL", L"KX_BOX_TOOL",
                                            host::CommandFlags::Modal,
                                            [] { host::Print(L"\nKX_BOX_TOOL called"); });
        return host::EntryResult::Ok;
    }
    host::EntryResult OnUnload(void*) override
    {
        (void)host::CommandStack::Get().RemoveGroup(kProbeGroup);
        return host::EntryResult::Ok;
    }
};

}  // namespace

extern "C" [[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    static BoxToolProbeApp app;
    return host::RunEntry(app, message, appId);
}

extern "C" [[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}
