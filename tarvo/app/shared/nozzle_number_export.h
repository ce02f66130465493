// The add-in interface's next free nozzle names: a firewall over the nozzle numbers of the
// drawing's program parts.
#pragma once

#include "host/base/text.h"

extern "C" {
// KxceComn_NextNozzleNumbers: names (emptied first) gets count names "prefix-k", the gaps below
// the highest number in use first when fillGaps is not 0. 1 when they were made; 0, names empty,
// for a null or empty prefix, a count below 1 or a drawing without parts carrying KX_LINK and
// KX_ATTR; 0 too, names untouched, for null names or on failure.
[[gnu::visibility("default")]] int KXAddinDataIndexNozzleNumber(const wchar_t* prefix, int count,
                                                                int fillGaps,
                                                                host::StringList* names) noexcept;
}
