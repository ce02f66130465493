// 3DRungs.arx's exports: the host's entry and its API version, and the stand-in listing of the
// job. Each is a thin firewall over the plug-in's C++ functions.
#include "AddIn/3DRungs/app/rungs_app.h"
#include "AddIn/shared/module_entry.h"

host::PlugInApp& kxaddin::ThisAddInApp()
{
    static CMy3DRungsApp app;
    return app;
}

// The command chain runs whole (ladder dialog, placement window, placement drag): the plug-in
// lists no stand-in.
std::vector<std::string> kxaddin::ThisAddInStandInLines()
{
    return {};
}
