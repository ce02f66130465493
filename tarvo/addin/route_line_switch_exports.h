// The add-in interface's single/double-line switch of one route.
#pragma once

#include "host/db/ids.h"

extern "C" {
// Switches the part's route group to its double-line (RootDouble) or single-line drawing as the
// change commands do (a single-line switch keeps nothing double-line). 0, also when the switch
// refuses the group (the command line says why); -1 for a null id or when the switch throws.
[[gnu::visibility("default")]] int KXAddinRootDouble(host::ObjectId part) noexcept;
[[gnu::visibility("default")]] int KXAddinRootSingle(host::ObjectId part) noexcept;
}
