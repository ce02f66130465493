// The registered line switch of the flexible-duct engine.
#include "tarvo/duct/parts/flex_switch_routines.h"

#include <utility>

namespace tarvo::duct {
namespace {

FlexLineSwitch& FlexLineSwitchRegistered()
{
    // The function-local static is built on the first call, so a registration made during another
    // file's static initialisation already finds it ready.
    static FlexLineSwitch routines;
    return routines;
}

}  // namespace

void SetFlexLineSwitch(const FlexLineSwitch& routines)
{
    FlexLineSwitchRegistered() = routines;
}

void SwitchFlexRouteToDouble(host::ObjectIdList ids, double scale, int mode)
{
    // Until a switch is registered the pointer is null and the request ends here without a
    // message.
    if (const auto routine = FlexLineSwitchRegistered().toDouble)
        routine(std::move(ids), scale, mode);
}

void SwitchFlexRouteToSingle(host::ObjectIdList ids, double scale, int mode)
{
    if (const auto routine = FlexLineSwitchRegistered().toSingle)
        routine(std::move(ids), scale, mode);
}

}  // namespace tarvo::duct
