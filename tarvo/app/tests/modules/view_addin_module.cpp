// The annotation and 3D view add-ins for the tests, built as KxAinAnnotation.arx and kx3dview.arx:
// the exports the main plug-in looks up by name (in a design-manager installation, and for the
// automatic route-attribute notes), loadable by hostcad beside the plug-in. Each call prints one
// line naming itself and its arguments.
#include "host/db/ids.h"
#include "host/editor/command_line.h"
#include "tarvo/app/tests/modules/export_only_module.h"

#include <string>

extern "C" [[gnu::visibility("default")]] void AinAnnoDialog()
{
    host::Print(L"AinAnnoDialog");
}

namespace {
bool realTimeOn = false;  // what kx3DRealTime answers: the last flag set
}  // namespace

extern "C" [[gnu::visibility("default")]] bool kx3DRealTime()
{
    return realTimeOn;
}

extern "C" [[gnu::visibility("default")]] void setkx3DRealTime(bool on)
{
    realTimeOn = on;
    host::Print(on ? L"setkx3DRealTime 1" : L"setkx3DRealTime 0");
}

extern "C" [[gnu::visibility("default")]] void AinAnnoMake(host::ObjectId part, int keep)
{
    host::Print(L"AinAnnoMake " + part.GetHandle().ToText() + L" " + std::to_wstring(keep));
}
