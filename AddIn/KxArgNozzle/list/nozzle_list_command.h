// KX_ARG_NOZZLELIST: the nozzle list table of the drawing's nozzles, placed in a box the user
// picks as one block on layer KX_NOZZLELIST that the next run replaces.
#pragma once

namespace kxnozzle {

void NozzleListCommand();

}  // namespace kxnozzle
