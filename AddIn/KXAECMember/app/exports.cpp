// KXAECMember.arx's exports: the host's entry and its API version, the stand-in listing of the
// job, and the display representations the main plug-in's section code asks for by name. Each is
// a thin firewall over the plug-in's C++ functions.
#include "AddIn/KXAECMember/app/command_table.h"
#include "AddIn/KXAECMember/app/member_app.h"
#include "AddIn/KXAECMember/display/member_display.h"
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

// The structural members shown from the current view's side; 0, or the first failing status.
extern "C" [[gnu::visibility("default")]] int KxMember_DispRepsUsedByAEntity()
{
    return static_cast<int>(aecmember::ShowMembersFromTheViewSide());
}
