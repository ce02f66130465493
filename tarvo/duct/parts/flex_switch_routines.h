// The flexible-duct engine's single/double-line switch of a route, which the duct route switch and
// the line change commands hand flexible-duct routes to. The flexible-duct engine owns it and the
// plug-in registers it when it loads (SetFlexLineSwitch); until then the entries do nothing.
// Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::duct {

struct FlexLineSwitch {
    // As KChgeComn_SwitchToDouble and KChgeComn_SwitchToSingle (ids: the picked piece first;
    // mode 0 asks for the direction, 1 the whole route group, 2 exactly the ids given).
    void (*toDouble)(host::ObjectIdList ids, double scale, int mode) = nullptr;
    void (*toSingle)(host::ObjectIdList ids, double scale, int mode) = nullptr;
};

// Registers the switch (a default-made one takes it back).
void SetFlexLineSwitch(const FlexLineSwitch& routines);

// The registered switch with these arguments.
void SwitchFlexRouteToDouble(host::ObjectIdList ids, double scale, int mode);
void SwitchFlexRouteToSingle(host::ObjectIdList ids, double scale, int mode);

}  // namespace tarvo::duct
