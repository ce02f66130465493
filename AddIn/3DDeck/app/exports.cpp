// 3DDeck.arx's exports: the host's entry and its API version, and the stand-in listing of the
// job. Each is a thin firewall over the plug-in's C++ functions.
#include "AddIn/3DDeck/app/deck_app.h"
#include "AddIn/3DDeck/app/stand_ins.h"
#include "AddIn/shared/module_entry.h"

#include <string>
#include <vector>

host::PlugInApp& kxaddin::ThisAddInApp()
{
    static CMy3DDeckApp app;
    return app;
}

std::vector<std::string> kxaddin::ThisAddInStandInLines()
{
    return deck::DeckStandInLines();
}
