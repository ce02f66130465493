// The redraw of a duct riser symbol at a new size, for the riser note's size change. The route
// rework owns the size change of one duct part and the plug-in registers it when it loads
// (SetRiserResizer); the annotation engine sits below it and reaches it only through here.
// Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::annotation {

// Resizes one duct riser and what hangs on it: a round one to diameter, a rectangular one to
// width x height.
using RiserResizer = void (*)(host::ObjectId riser, double width, double height,
                              double diameter);

// Registers the resizer (null takes it back).
void SetRiserResizer(RiserResizer resizer);

// The registered resizer on riser; false, the riser left as it is, when none is registered.
bool ChangeRiserSize(host::ObjectId riser, double width, double height, double diameter);

}  // namespace tarvo::annotation
