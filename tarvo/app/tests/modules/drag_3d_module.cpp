// KXDrag3D.arx for the tests: the 3D view add-in's double-click export that the main plug-in binds
// by name. It prints one line naming the clicked block and the point, so a test sees through the
// transcript what the plug-in handed over; a block on the layer "DBLCLICK_FAIL" makes it throw,
// as a failing add-in would.
#include "tarvo/app/double_click_exports.h"

#include "host/base/format.h"
#include "host/db/entity.h"
#include "host/editor/command_line.h"
#include "host/editor/plugin.h"

#include <stdexcept>

namespace {

class Drag3dApp : public host::PlugInApp {
public:
    host::EntryResult OnInit(void* appId) override
    {
        host::SetUnloadable(appId);
        host::SetMultiDocumentAware(appId);
        return host::EntryResult::Ok;
    }
    host::EntryResult OnUnload(void*) override { return host::EntryResult::Ok; }
};

Drag3dApp& App()
{
    static Drag3dApp app;
    return app;
}

}  // namespace

extern "C" [[gnu::visibility("default")]] void KcDclick3D(host::Entity* entity, const double* point)
{
    if (entity == nullptr || point == nullptr)
        return;
    host::Print(host::Format(L"KcDclick3D %s %g,%g", entity->Id().GetHandle().ToText(), point[0],
                             point[1]));
    if (entity->Layer() == L"DBLCLICK_FAIL")
        throw std::runtime_error("the 3D double-click editing failed");
}

extern "C" [[gnu::visibility("default")]] int HostModuleEntry(int message, void* appId)
{
    return host::RunEntry(App(), message, appId);
}

extern "C" [[gnu::visibility("default")]] int HostModuleApiVersion()
{
    return host::kHostModuleApiVersion;
}
