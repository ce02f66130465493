// The reducer insertion into the drawing: the reducer between a kept fitting and a resized
// round piece, the short piece of the fitting's size before it, and the resized piece shortened
// to start at the reducer's far side. Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

// pair [F, P]: F the fitting, P the straight piece adjoining it; sizes[1] the diameter of F's
// leg (the short piece gets it); sizeText the size on P's side. 0 when it ran, found the sizes
// equal as texts or the piece too short for the reducer (nothing changed); -1 when it stopped
// early (reducers off for a single-line piece, a list too short, unreadable points; nothing
// changed). The short piece goes into newParts unless listed.
int DuctCore_InsertReducer(const host::ObjectIdList& pair, const host::StringList& sizes,
                           const std::wstring& sizeText, host::ObjectIdList& newParts);
