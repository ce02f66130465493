// The add-in interface's route-part services: a part's fitting version number and its display
// properties set on its block's lines and on the reference.
#pragma once

#include "host/db/ids.h"

extern "C" {
// GetPartVsNo: the fitting version number by route kind (1, 2 or 4); 0 otherwise or on failure.
[[gnu::visibility("default")]] int KXAddinGetVsNo(host::ObjectId part, int kind) noexcept;
// SetRouteBlockProperties with the line weight as the host's value: 0, or -1.
[[gnu::visibility("default")]] int KXAddin_SetRouteProperties(host::ObjectId part,
                                                              const wchar_t* layer, int colorIndex,
                                                              int lineWeight,
                                                              const wchar_t* linetype) noexcept;
}
