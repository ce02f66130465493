// The one-entity pick of a route part that the pipe drag's route-move option asks for.
#pragma once

#include "host/db/ids.h"

#include <optional>

namespace tarvo::pipe {

// Asks the user for one entity; the picked entity, nullopt when the pick was cancelled or failed.
std::optional<host::ObjectId> PickRoutePart();

}  // namespace tarvo::pipe
