// The add-in interface's size check texts: route sizes written beside their pieces.
#pragma once

#include "host/db/ids.h"

extern "C" {
// The size check texts of the pieces in the colour on the layer (the check layer when null or
// empty); nothing for a null list or when it throws.
[[gnu::visibility("default")]] void KXAddinWriteRouteSizeInfo(const host::ObjectIdList* ids,
                                                              int color,
                                                              const wchar_t* layer) noexcept;
}
