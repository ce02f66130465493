// Riser symbols at the end of the duct route commit: their 3D records cleared on riser tees, and
// the parts that meet them hidden against each other when the route ends at a join.
// Main thread only.
#pragma once

#include "host/db/ids.h"

#include <cstdint>

// For every riser tee (detail kind 52) of the route piece list that carries KX_ROTATE3D,
// KX_CONNECT3D or KX_ZDIR3D data, those three records are written empty: a tee committed flat
// keeps no rise of the preview. The number of tees cleared.
int DuctCore_ClearRiserTee3D(const host::ObjectIdList& route);
// The same at the end of each commit of one route: the parts the list held at the last clear
// (cleared, at the drawing's change count clearedAt) and unchanged since then hold no such
// records and are passed over; both are brought up to this clear.
int DuctCore_ClearRiserTee3DSince(const host::ObjectIdList& route, host::ObjectIdList& cleared,
                                  std::uint64_t& clearedAt);

// Only with flag: for each riser symbol (detail kinds 51, 52) among the first count parts of the
// list, the symbol and the parts next to it in the list are hidden against each other. The number
// of symbols handled; 0 without the flag.
int DuctCore_HideRiserJoins(int flag, int count, const host::ObjectIdList& route);
