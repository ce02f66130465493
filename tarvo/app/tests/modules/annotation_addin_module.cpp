// The annotation add-in for the tests, built as KxAinAnnotation.arx: the exports the main plug-in
// looks up by name (in a design-manager installation, and for the automatic route-attribute
// notes), loadable by hostcad beside the plug-in. Each call prints one line naming itself and its
// arguments.
#include "host/db/ids.h"
#include "host/editor/command_line.h"
#include "tarvo/app/tests/modules/export_only_module.h"

#include <string>

extern "C" [[gnu::visibility("default")]] void AinAnnoDialog()
{
    host::Print(L"AinAnnoDialog");
}

extern "C" [[gnu::visibility("default")]] void AinAnnoMake(host::ObjectId part, int keep)
{
    host::Print(L"AinAnnoMake " + part.GetHandle().ToText() + L" " + std::to_wstring(keep));
}
