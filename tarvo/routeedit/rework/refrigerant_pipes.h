// Refrigerant copper pipes told by their link record. Main thread only.
#pragma once

#include "host/db/ids.h"

// True when fields 1, 2 and 4 of the part's first KX_LINK string (split at "|") are the
// refrigerant use ("冷媒・ドレン"), the refrigerant pipe ("冷媒管") and "CUPR"; fields a short
// record lacks count as empty.
bool IsCopperRefrigerantPipe(host::ObjectId part);

// The tests of every part of the list, in order, combined with a bitwise OR; 0 for an empty list.
int RouteEdit_AnyRefrigerantPipe(host::ObjectIdList ids);
