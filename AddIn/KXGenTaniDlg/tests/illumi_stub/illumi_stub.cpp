// IllumiStub.arx, for the tests only: stands in for the illuminance add-in KXEIllumi1Dlg (owner
// of these commands, not built yet). It registers the three commands the unit-rate add-in sends
// it and writes each call on the command line, so a job's transcript records them in order.
#include "host/editor/command_line.h"
#include "host/editor/command_stack.h"
#include "host/editor/plugin.h"

#include <string>

namespace {

constexpr wchar_t kGroup[] = L"KXEILLUMI";

template <const wchar_t* Name>
void RecordCall()
{
    host::Print(std::wstring(L"\nIllumiStub: ") + Name + L"\n");
}

constexpr wchar_t kLayerShow[] = L"KX_CAL_ILLUMI_LAYERDISP";
constexpr wchar_t kLayerHide[] = L"KX_CAL_ILLUMI_LAYERHIDE";
constexpr wchar_t kList[] = L"KX_CAL_ILLUMI_LIST";

class IllumiStubApp : public host::PlugInApp {
public:
    host::EntryResult OnInit(void* appId) override
    {
        host::SetUnloadable(appId);
        host::CommandStack& commands = host::CommandStack::Get();
        const bool added =
            commands.Add(kGroup, kLayerShow, kLayerShow, host::CommandFlags::Modal,
                         RecordCall<kLayerShow>) == host::Status::Ok &&
            commands.Add(kGroup, kLayerHide, kLayerHide, host::CommandFlags::Modal,
                         RecordCall<kLayerHide>) == host::Status::Ok &&
            commands.Add(kGroup, kList, kList, host::CommandFlags::Modal, RecordCall<kList>) ==
                host::Status::Ok;
        return added ? host::EntryResult::Ok : host::EntryResult::Error;
    }
    host::EntryResult OnUnload(void* /*appId*/) override
    {
        (void)host::CommandStack::Get().RemoveGroup(kGroup);
        return host::EntryResult::Ok;
    }
};

IllumiStubApp& App()
{
    static IllumiStubApp app;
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

}  // extern "C"
