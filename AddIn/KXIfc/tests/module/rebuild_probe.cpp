// A test module that hands small.ifc's duct and elbow, as the import leaves them, to the IFC
// add-in's duct rebuild inside hostcad, after Tarvo.arx has loaded. KXIFC_PROBE_REBUILD says for
// each object whether a program piece was made. KXIFC_PROBE_ROUTE rebuilds small.ifc's pipe run,
// flexible pipe and pump and joins what was rebuilt into routes.
#include "AddIn/KXIfc/rebuild/duct_rebuild_dispatch.h"
#include "AddIn/KXIfc/rebuild/equipment_rebuild.h"
#include "AddIn/KXIfc/rebuild/pipe_rebuild.h"
#include "AddIn/KXIfc/rebuild/route_joining.h"
#include "AddIn/KXIfc/tests/imported_duct_objects.h"
#include "AddIn/KXIfc/tests/module/small_route_objects.h"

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

void RebuildSmallIfcRoute()
{
    kxifc::PipeMaterialRows pipeTable;
    kxifc::EquipmentCodeTable equipmentTable;
    const host::ObjectId run = kxifc::MakePipe(small_route::PipeRun(), pipeTable);
    const host::ObjectId flexible = kxifc::MakePipe(small_route::FlexiblePipe(), pipeTable);
    const host::ObjectId pump = kxifc::PlaceEquipment(small_route::Pump(), equipmentTable);
    // The flexible pipe is grouped and modelled by its own rebuild; the rest are joined.
    host::ObjectIdList ids{run, pump};
    std::vector<std::vector<host::Point3d>> points{small_route::PipeRunPoints(),
                                                   {small_route::PumpPoint()}};
    kxifc::JoinRebuiltParts(points, ids, nullptr);
    host::PrintF(L"\nrebuilt pipe run: %d flexible pipe: %d pump: %d", run.IsNull() ? 0 : 1,
                 flexible.IsNull() ? 1 : 0, pump.IsNull() ? 0 : 1);
}

class ProbeApp : public host::PlugInApp {
public:
    host::EntryResult OnInit(void* appId) override
    {
        host::SetUnloadable(appId);
        auto& commands = host::CommandStack::Get();
        return commands.Add(kGroup, L"KXIFC_PROBE_REBUILD", L"KXIFC_PROBE_REBUILD",
                            host::CommandFlags::Modal, RebuildSmallIfcDucts) == host::Status::Ok &&
                       commands.Add(kGroup, L"KXIFC_PROBE_ROUTE", L"KXIFC_PROBE_ROUTE",
                                    host::CommandFlags::Modal,
                                    RebuildSmallIfcRoute) == host::Status::Ok
                   ? host::EntryResult::Ok
                   : host::EntryResult::Error;
    }
    host::EntryResult OnUnload(void*) override
    {
        (void)host::CommandStack::Get().Remove(kGroup, L"KXIFC_PROBE_REBUILD");
        (void)host::CommandStack::Get().Remove(kGroup, L"KXIFC_PROBE_ROUTE");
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
