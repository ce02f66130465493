// KXUserParts.arx exports nothing of its own: the host's entry, its API version, the suite's
// add-in marker and the stand-in listing come from the add-in frame, run on the application
// object and the lines named here.
#include "AddIn/KXUserParts/app/command_table.h"
#include "AddIn/KXUserParts/app/user_parts_app.h"
#include "AddIn/shared/module_entry.h"

#include <string>
#include <vector>

host::PlugInApp& kxaddin::ThisAddInApp()
{
    static CKXUserPartsApp app;
    return app;
}

std::vector<std::string> kxaddin::ThisAddInStandInLines()
{
    return kxup::StandInListing();
}
