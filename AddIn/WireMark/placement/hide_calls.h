// The main plug-in's hidden-line exports as the placement calls them, bound by name in
// Tarvo.arx: without the module or the export a call does nothing and answers -1.
#pragma once

#include "host/db/ids.h"

namespace wiremark {

// KXAddinHide (cover, lower part).
int CallHide(host::ObjectId cover, host::ObjectId lowerPart);
// KXAddinAutoHide (part).
int CallAutoHide(host::ObjectId part);

}  // namespace wiremark
