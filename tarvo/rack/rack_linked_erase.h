// Erasing the counterpart of a plan object in its linked drawing. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace tarvo::rack {

// In the drawing linked to the current one (locked and made current for the call): the object
// the plane link of object names is taken out of its route group and erased, and that drawing
// is regenerated. Nothing without a linked drawing or a counterpart. True when one was erased.
bool EraseLinkedPlaneObject(host::ObjectId object);

}  // namespace tarvo::rack
