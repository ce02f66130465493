// The bodies behind the custom-object exports (tarvo/addin/custom_object_exports.h): the check of
// the three object modules and the forwarding of calls by name to the custom-object module.
#pragma once

#include "tarvo/addin/custom_object_exports.h"

#include "host/db/fwd.h"
#include "host/geom/fwd.h"

namespace tarvo {

// What the check and every forwarder give when a module or a function is not there. Every other
// result is the custom-object module's own.
inline constexpr int kCustomObjectMissing = -2;

// The body of KXAddinCustomObj_DBXCheck: 0 when the two object-definition modules and the
// custom-object module are all loaded, after filling each empty name slot of ListedObjectModules
// with its file name and keeping the custom-object module's handle. Otherwise empties the slot of
// every missing module, forgets the handle and returns kCustomObjectMissing.
int CheckCustomObjectModules();

// The body of KXAddinCustomObj_GetCeilingLevelFromPoint: hands a copy of ids to the module and
// releases ids (memory included) on every path, the missing-function path too.
int ForwardCeilingLevelFromPoint(host::ObjectIdList& ids, const host::Point3d& point, void* first,
                                 void* second);

}  // namespace tarvo
