// The add-in interface's route switches: firewalls over the duct route switch.
#include "tarvo/addin/route_line_switch_exports.h"

#include "kxcomn/data/part_blocks.h"
#include "tarvo/app/crack_pipe.h"
#include "tarvo/duct/parts/route_line_switch.h"

#include "host/base/result.h"

namespace {

// The display factor of the drawing scale, as the change commands hand it on.
double AddinDisplayFactor()
{
    return tarvo::ConduitScale(KxComn_GetGlobalScale());
}

}  // namespace

int KXAddinRootDouble(host::ObjectId part) noexcept
{
    if (part.IsNull())
        return -1;
    return host::Guarded(-1, [&] {
        ChgeComn_SwitchToDouble({part}, AddinDisplayFactor(), kSwitchAskDirection);
        return 0;
    });
}

int KXAddinRootSingle(host::ObjectId part) noexcept
{
    if (part.IsNull())
        return -1;
    return host::Guarded(-1, [&] {
        ChgeComn_SwitchToSingle({part}, AddinDisplayFactor(), kSwitchAskDirection);
        return 0;
    });
}
