// Layer and text-style look-ups of the working drawing, names compared upper-cased.
#pragma once

#include "host/db/ids.h"

#include <string_view>

// True with the id of the layer of that name (letter case ignored).
bool CalComn_FindLayer(std::wstring_view name, host::ObjectId& id);
// The layer found as above, else a new one of that name with the host's defaults; false, id null,
// when the table cannot be written or the record not added.
bool CalComn_GetOrCreateLayer(std::wstring_view name, host::ObjectId& id);
// True with the id of the text style of that name (letter case ignored).
bool CalComn_FindTextStyle(std::wstring_view name, host::ObjectId& id);
