// The add-in interface's route switches: firewalls over the group switches of the change
// commands, so that duct, flexible-duct, pipe and equipment parts switch as the commands do.
#include "tarvo/addin/route_line_switch_exports.h"

#include "tarvo/duct/commands/line_change_commands.h"

#include "host/base/result.h"

int KXAddinRootDouble(host::ObjectId part) noexcept
{
    if (part.IsNull())
        return -1;
    return host::Guarded(-1, [&] {
        ChgeComn_RootDouble({part}, 0, nullptr);
        return 0;
    });
}

int KXAddinRootSingle(host::ObjectId part) noexcept
{
    if (part.IsNull())
        return -1;
    return host::Guarded(-1, [&] {
        ChgeComn_RootSingle({part}, 0, nullptr, false);
        return 0;
    });
}
