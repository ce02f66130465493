// What KxKXCAL.arx gives the frame's exports (entry, API version, marker and stand-in listing,
// AddIn/shared/): its application object and its stand-in lines.
#include "AddIn/KxKXCAL/app/cal_app.h"
#include "AddIn/KxKXCAL/app/stand_ins.h"
#include "AddIn/shared/module_entry.h"

#include <string>
#include <vector>

host::PlugInApp& kxaddin::ThisAddInApp()
{
    static CKxCalApp app;
    return app;
}

std::vector<std::string> kxaddin::ThisAddInStandInLines()
{
    return kxcal::StandInLines();
}
