// What the shared exports run on in an add-in of the frame, compiled into each such module beside
// its own record: the frame's application object over the record, and the record's stand-ins.
#include "AddIn/shared/frame_app.h"
#include "AddIn/shared/frame_commands.h"
#include "AddIn/shared/module_entry.h"

namespace kxaddin {

host::PlugInApp& ThisAddInApp()
{
    static CAddInFrameApp app(ThisAddInPolicy());
    return app;
}

std::vector<std::string> ThisAddInStandInLines()
{
    return StandInLines(ThisAddInPolicy());
}

}  // namespace kxaddin
