// The bend-radius size text of a route part and the programmed-part record it is read from.
// Main thread only.
#pragma once

#include "host/base/text.h"
#include "host/db/ids.h"

#include <string>

// 0 with strings set when the entity is a block reference whose definition carries a
// KX_PROG_PARTS record; -1 otherwise (strings unchanged).
int ReadProgPartsRecord(host::ObjectId part, host::StringList& strings);

// The "R2:" item of the part's record, trailing zeros after a decimal point dropped: for route
// kind 1 (pipe) the definition's KX_PROG_PARTS record, for route kind 2 (duct) the part's
// KX_DUCTPARA record; 0 when the record was there and not empty (text left as passed, tidied,
// when it has no "R2:" item). Route kind 3 (wiring) sets the radius of the definition's first
// arc times the X scale and returns -1. Any other kind, or no record: -1, text only tidied.
int GetPartSizeText(host::ObjectId part, int routeKind, std::wstring& text);
