// kx_PidInLSym: turns picked lightweight polylines into line symbols, each a block of its own
// ("PIDSYM_SW-<n>", its polyline moved so its first vertex is the block origin) referenced at
// the polyline's first vertex on "_kx_s" with the palette's equipment records; the picked
// polyline is erased. Selections follow one another until one picks nothing. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace kxpid {

// The line symbol of one polyline; the null id when the polyline has no vertex or the block
// cannot be made (nothing changed then beyond the new empty block).
host::ObjectId MakeLineSymbol(host::ObjectId polyline);

// The command: nothing before kx_Pid made the palette.
void PidInLSym_Command();

}  // namespace kxpid
