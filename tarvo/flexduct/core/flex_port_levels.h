// The level at a port of an equipment-like flexible-duct part, from its port attribute items.
// Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// The port item is "SPP<n + 1>", else "SPPX": "D," then six fields (the height offset the fifth)
// or seven (the sixth). The offset is a whole number, "-" for none, or an item ID, one operator
// ("*", else "+", "-", "/") and a whole number ("S122/2"); a division by 0 and an expression
// without operator give 0. text := "%d" of S401 + offset: 0. An empty or "-" offset, or a count
// of fields that holds none: 0 with text as it was. -1 (text as it was) without the item, or an
// item not beginning "D". text starts as defaultText.
int KDuctCore_GetConnectPointLevel(host::ObjectId id, int port, const std::wstring& defaultText,
                                   std::wstring& text);
