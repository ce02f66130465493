// The pick of a route part that the pipe drag's route-move option asks for: the route edit's part
// pick (preset pick, 3D option, locked layers refused).
#pragma once

#include "host/db/ids.h"

#include <optional>

namespace tarvo::pipe {

// The picked part's holder (the outermost block under the pick without the 3D option); nullopt
// when the pick was cancelled or gave none.
std::optional<host::ObjectId> PickRoutePart();

}  // namespace tarvo::pipe
