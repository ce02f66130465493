// A test module that hands small.ifc's duct and elbow, as the import leaves them, to the IFC
// add-in's duct rebuild inside hostcad, after Tarvo.arx has loaded. KXIFC_PROBE_REBUILD says for
// each object whether a program piece was made.
#include "AddIn/KXIfc/rebuild/duct_rebuild_dispatch.h"
#include "AddIn/KXIfc/tests/imported_duct_objects.h"

#include "host/editor/command_line.h"
#include "host/editor/command_stack.h"
#include "host/editor/plugin.h"

namespace {

constexpr wchar_t kGroup[] = L"KXIFC_PROBE";

void RebuildSmallIfcDucts()
{
    const bool duct = !kxifc::RebuildDuctObject(imported_ducts::SmallIfcDuct()).IsNull();
    const bool elbow = !kxifc::RebuildDuctObject(imported_ducts::SmallIfcElbow()).IsNull();
    host::PrintF(L"\nrebuilt duct: %d elbow: %d", duct ? 1 : 0, elbow ? 1 : 0);
}

class ProbeApp : public host::PlugInApp {
public:
    host::EntryResult OnInit(void* appId) override
    {
        host::SetUnloadable(appId);
        return host::CommandStack::Get().Add(kGroup, L"KXIFC_PROBE_REBUILD", L"KXIFC_PROBE_REBUILD",
                                             host::CommandFlags::Modal,
                                             RebuildSmallIfcDucts) == host::Status::Ok
                   ? host::EntryResult::Ok
                   : host::EntryResult::Error;
    }
    host::EntryResult OnUnload(void*) override
    {
        (void)host::CommandStack::Get().Remove(kGroup, L"KXIFC_PROBE_REBUILD");
        return host::EntryResult::Ok;
    }
};

}  // namespace

extern "C" {

[[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    static ProbeApp app;
    return host::RunEntry(app, message, appId);
}

[[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}

}  // extern "C"
