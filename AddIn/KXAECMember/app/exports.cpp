// KXAECMember.arx's exports: the host's entry and its API version, and the stand-in listing of
// the job. Each is a thin firewall over the plug-in's C++ functions.
#include "AddIn/KXAECMember/app/command_table.h"
#include "AddIn/KXAECMember/app/member_app.h"
#include "AddIn/shared/module_entry.h"

#include <string>
#include <vector>

host::PlugInApp& kxaddin::ThisAddInApp()
{
    static CKXAECMemberApp app;
    return app;
}

std::vector<std::string> kxaddin::ThisAddInStandInLines()
{
    return aecmember::MemberStandInLines();
}
