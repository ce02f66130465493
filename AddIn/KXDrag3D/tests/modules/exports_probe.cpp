// A module that binds KXDrag3D.arx's two exports by module and export name, as the main plug-in
// and the 3D view do: bit 1 when KcDclick3D is found, bit 2 when KxShowDisp3D is and answers 0.
#include "host/base/modules.h"

extern "C" [[gnu::visibility("default")]] int ProbeDrag3dExports()
{
    using ShowDispFn = int (*)();
    int found = 0;
    if (host::FindLoadedExport(L"KXDrag3D.arx", "KcDclick3D") != nullptr)
        found |= 1;
    if (const auto show = host::FindLoadedExportAs<ShowDispFn>(L"KXDrag3D.arx", "KxShowDisp3D"))
        found |= show() == 0 ? 2 : 0;
    return found;
}
