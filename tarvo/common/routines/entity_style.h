// The line style a drawn piece takes over from its plan part: layer, linetype, host line-weight
// code and colour index. Main thread only; each call opens the entity and closes it.
#pragma once

#include "host/db/ids.h"

#include <string>

// Reads the entity's style. 0; -1, outputs untouched, when it cannot be opened.
int GetEntityStyle(host::ObjectId id, std::wstring& layer, std::wstring& linetype,
                   int& lineWeight, int& colour);
// Gives the entity all four. 0; -1 when it cannot be opened for write. A name the drawing cannot
// give it (a layer or linetype it lacks) leaves that property as it was.
int SetEntityStyle(host::ObjectId id, const std::wstring& layer, const std::wstring& linetype,
                   int lineWeight, int colour);
