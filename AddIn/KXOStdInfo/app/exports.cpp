// KXOStdInfo.arx's exports: the host's entry and API version over the frame's application object,
// the suite's add-in marker and the stand-in listing, which names the dialogs the main dialog
// opens that are built later.
#include "AddIn/KXOStdInfo/ui/pending_dialogs.h"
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
    std::vector<std::string> lines = StandInLines(ThisAddInPolicy());
    for (std::string& line : kxostd::PendingDialogLines())
        lines.push_back(std::move(line));
    return lines;
}
