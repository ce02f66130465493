// The automatic annotation of one route piece: its old texts on the annotation layer replaced
// by a new one inside its block, kept in place when asked.
#pragma once

#include "host/db/ids.h"

namespace kxannotation {

// False when nothing was written: the route geometry could not be prepared, Tarvo.arx made no
// text, the route is shorter than the text or its block cannot be opened for write.
bool AnnotateRoute(host::ObjectId route, bool keepPosition);

}  // namespace kxannotation
