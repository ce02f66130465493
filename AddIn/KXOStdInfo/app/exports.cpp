// KXOStdInfo.arx's exports: the host's entry and API version over the frame's application object,
// the suite's add-in marker and the stand-in listing.
#include "AddIn/shared/frame_app.h"
#include "AddIn/shared/frame_commands.h"
#include "AddIn/shared/module_entry.h"

host::PlugInApp& kxaddin::ThisAddInApp()
{
    static CAddInFrameApp app(ThisAddInPolicy());
    return app;
}

std::vector<std::string> kxaddin::ThisAddInStandInLines()
{
    return StandInLines(ThisAddInPolicy());
}
