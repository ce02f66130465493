// The pictures of the palette's four view directions: the world axes x, y and z as the view
// along that direction shows them, so that the user sees which way the drawing will look.
#pragma once

#include "host/ui/icon.h"

namespace kxisopipe {

// A new icon of sizePx square for the view icon id (205 to 208); kNoIcon for any other id. The
// caller destroys it.
host::IconHandle MakeViewIcon(unsigned iconId, int sizePx);

}  // namespace kxisopipe
