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

namespace tarvo::duct {

void SetRiserSymbolLevels(int mode, const host::ObjectIdList& pieces, const wchar_t* level,
                          const wchar_t* secondLevel);

}  // namespace tarvo::duct
