// The riser marks and riser symbols at the end of a flexible-duct route: their heights after a
// join, and a new part put in front of the route's last riser symbol. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// Walks the route from its end over its riser marks and riser symbols (kinds 5, 51, 52, 53),
// three of them at most: with the flag set, and for kind 53 always, S401 becomes height; the
// others take secondHeight, and are passed over without one.
void KDuctCore_SetRiserHeights(int flag, const host::ObjectIdList& route,
                               const std::wstring& height, const std::wstring* secondHeight);

// Puts the id into the route just in front of its last riser symbol (kind 51, 52 or 53);
// nothing for a null id or a route without one.
void KDuctCore_InsertAtLastRiserSymbol(host::ObjectIdList& route, host::ObjectId id);
