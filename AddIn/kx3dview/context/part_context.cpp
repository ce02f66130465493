// The build context and the late look-up of the 3D route editing add-in's export.
#include "AddIn/kx3dview/context/part_context.h"

#include "host/base/modules.h"
#include "hostutil/files.h"

namespace kx3d {

namespace {

// Ties a build context to its drawing and caches one export of another module for the whole
// process. Only the constructor searches, and it does so again for each new context until the
// address is found, so that module may load after the first context was made. The other functions
// just read or reset the shared static state.
constexpr wchar_t kDrag3dModule[] = L"KXDrag3D.arx";
constexpr wchar_t kShowDisp3dName[] = L"KxShowDisp3D";

struct ShowDisp3dState {
    ShowDisp3dExport found = nullptr;
    int lookUps = 0;
};

ShowDisp3dState& ShowDisp3d()
{
    static ShowDisp3dState state;
    return state;
}

}  // namespace

C3dPartContext::C3dPartContext(host::Database* db) : database(db)
{
    ShowDisp3dState& state = ShowDisp3d();
    if (state.found != nullptr)
        return;
    ++state.lookUps;
    state.found = reinterpret_cast<ShowDisp3dExport>(
        ApiComn_GetProcAdrs(host::FindLoadedModule(kDrag3dModule), kShowDisp3dName));
}

ShowDisp3dExport FoundShowDisp3d()
{
    return ShowDisp3d().found;
}

int ShowDisp3dLookUps()
{
    return ShowDisp3d().lookUps;
}

bool ShowDisp3dKeepsLayerOn()
{
    const ShowDisp3dExport show = ShowDisp3d().found;
    return show != nullptr && show() != 0;
}

void ResetShowDisp3d()
{
    // The next context searches again, and the count restarts from 0.
    ShowDisp3d() = ShowDisp3dState();
}

}  // namespace kx3d
