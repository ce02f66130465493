// The straight pieces that adjoin a fitting at its connection points, taken from a primary list
// of candidates first and from a secondary one only where the primary has none.
#pragma once

#include "host/db/ids.h"

// For every connection point of the first fitting of fittings, the straight route pieces of duct
// routes connected there among primary, or, when none is, among secondary; each id found is
// appended to out unless it is already there. An empty fittings list, or a fitting without
// connection points, adds nothing.
void DuctCore_CollectAdjoiningPieces(const host::ObjectIdList& fittings,
                                     const host::ObjectIdList& primary,
                                     const host::ObjectIdList& secondary, host::ObjectIdList& out);
