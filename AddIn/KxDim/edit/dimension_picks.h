// The rotated dimensions the user selects for the two editing commands: the host's selection
// filtered to dimensions, of which the rotated ones are kept in selection order.
#pragma once

#include "host/db/ids.h"

namespace kxdim {

// Empty when the selection is cancelled or holds no rotated dimension.
host::ObjectIdList PickRotatedDimensions();

}  // namespace kxdim
