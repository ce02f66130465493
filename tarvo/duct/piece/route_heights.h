// Heights of the riser symbols of a route: the level S401, or the elevation SELV where the
// parts keep elevation items, written onto the last riser symbols of a route's piece list.
// Main thread only.
#pragma once

#include "host/db/ids.h"

// Walks pieces from the last backwards over the riser symbols (detailed kinds 5, 51, 52 and
// 53) and writes up to three of them. Modes other than 2 and 3: S401 = level, except in mode 0
// on kinds 5, 51 and 52, which take secondLevel. Modes 2 and 3, only with the RVM variant or
// EL_ROUTE on: SELV = level (the row added when missing), except in mode 2 on kinds 5, 51 and
// 52, which take secondLevel. A null secondLevel writes nothing to the symbols that would take
// it; they still count toward the three.
void DuctCore_SetRiserSymbolLevels(int mode, const host::ObjectIdList& pieces, const wchar_t* level,
                                   const wchar_t* secondLevel);
// The same under the name the route merge calls it by.
void DuctCore_SetLevelSymbolHeights(int mode, const host::ObjectIdList& pieces,
                                    const wchar_t* level, const wchar_t* secondLevel);

// The level S401, elevation SELV and rise S304 of the riser symbol ("RBS-") before piece:
// walking pieces from index - 1 down (through their plane links), the last riser symbol met
// before the first other "RB" symbol takes the nearer of piece's level and that symbol's as its
// level, and the rise to the other. The bounding symbol's level is kept as the engine's last
// symbol level. Nothing without a riser symbol there.
void DuctCore_SetRiserSymbolHeights(host::ObjectId piece, const host::ObjectIdList& pieces,
                                    int index);

namespace tarvo::duct {

void SetRiserSymbolHeights(host::ObjectId piece, const host::ObjectIdList& pieces, int index);

void SetRiserSymbolLevels(int mode, const host::ObjectIdList& pieces, const wchar_t* level,
                          const wchar_t* secondLevel);

}  // namespace tarvo::duct
