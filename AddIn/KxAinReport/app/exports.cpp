// KxAinReport.arx's exports: the host's entry, its API version and the suite's add-in marker.
// Each is a thin firewall over the application object.
#include "AddIn/KxAinReport/app/later_commands.h"
#include "AddIn/KxAinReport/app/report_app.h"
#include "AddIn/shared/module_entry.h"

host::PlugInApp& kxaddin::ThisAddInApp()
{
    static CKxAinReportApp app;
    return app;
}

std::vector<std::string> kxaddin::ThisAddInStandInLines()
{
    return kxreport::StandInLines();
}
