// KXTA.arx's exports: the host's entry, its API version, the suite's add-in marker, the
// decimals set by the configuration add-in and the route-route check the main plug-in calls.
// Each is a thin firewall over the add-in's C++ functions.
#include "AddIn/KXTA/app/main_plugin.h"
#include "AddIn/KXTA/app/stand_ins.h"
#include "AddIn/KXTA/app/ta_app.h"
#include "AddIn/KXTA/checks/route_route_check.h"
#include "AddIn/shared/module_entry.h"

#include "host/db/ids.h"

#include <string>
#include <vector>

host::PlugInApp& kxaddin::ThisAddInApp()
{
    static CKXTAApp app;
    return app;
}

std::vector<std::string> kxaddin::ThisAddInStandInLines()
{
    return kxta::StandInLines();
}

extern "C" {

// The text arrives by value; an empty one keeps the decimals.
[[gnu::visibility("default")]] void KxSetRealAccuracy(std::wstring text) noexcept
{
    kxta::SetRealAccuracy(text);
}

// The main plug-in calls it after KX_MAKE_PIPE and KX_MAKE_DUCT with the new route and one
// other; it marks their crossing where no mark is yet and answers 1 in every case.
[[gnu::visibility("default")]] int KXAddinInterfere_KeiroAndKeiro(host::ObjectId first,
                                                                  host::ObjectId second) noexcept
{
    return kxta::InterfereRoutePair(first, second);
}

}  // extern "C"
