// 3DRail.arx's application object (CMy3DRailApp: the frame's, over the add-in's record) and its
// stand-in listing, which names the placement drag until it is built.
#include "AddIn/3DRail/app/stand_ins.h"
#include "AddIn/shared/frame_app.h"
#include "AddIn/shared/frame_policy.h"
#include "AddIn/shared/module_entry.h"

#include <string>
#include <vector>

namespace {

class CMy3DRailApp : public kxaddin::CAddInFrameApp {
public:
    CMy3DRailApp() : kxaddin::CAddInFrameApp(kxaddin::ThisAddInPolicy()) {}
};

}  // namespace

host::PlugInApp& kxaddin::ThisAddInApp()
{
    static CMy3DRailApp app;
    return app;
}

std::vector<std::string> kxaddin::ThisAddInStandInLines()
{
    return rail::RailStandInLines();
}
