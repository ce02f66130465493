// Where a transient reactor stands among an object's reactors, for plug-ins that attach one
// reactor to many objects and need to know whether an object carries it.
#pragma once

#include "host/db/fwd.h"
#include "host/export.h"

namespace host {

class ObjectReactor;

// The position of the transient reactor among the object's, in the order they were added; -1
// when it is not among them or the object has none.
HOST_API int TransientReactorIndex(const DbObject& object, const ObjectReactor* reactor);

}  // namespace host
