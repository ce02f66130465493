// The symbols a regenerated fitting carries at its centre: the single parts (stand symbols placed
// there), the other route symbols, and among the single parts the risers going up and down from
// the fitting's level. Main thread only.
#pragma once

#include "host/db/ids.h"

// Of the blocks of the part class connected at the fitting's centre (connection points closer
// than 0.05 to its insertion point) among candidates, those whose symbol code is 12 (single parts)
// are appended to out without repeats; the twin appends those whose code is neither 12 nor 0.
// Both return the length of out; nothing is added when the fitting's points cannot be read.
int DuctCore_CollectCentreSingleParts(int partClass, host::ObjectId fitting,
                                      const host::ObjectIdList& candidates,
                                      host::ObjectIdList& out);
int DuctCore_CollectCentreSymbols(int partClass, host::ObjectId fitting,
                                  const host::ObjectIdList& candidates, host::ObjectIdList& out);

// Among parts, the riser going up and the one going down from the fitting's level (S401): a part
// whose level or top (S401 + S304) is the fitting's level, the last such winning (how 1); a part
// without extent (S304 0) standing on the level goes up or down by the direction marker of the
// one-character S304 texts met so far, when no riser of that way has been found (how 2). Both
// risers start null and their how values 0.
void DuctCore_FindRisersAtLevel(host::ObjectId fitting, const host::ObjectIdList& parts,
                                host::ObjectId& upRiser, int& upHow, host::ObjectId& downRiser,
                                int& downHow);

// The single parts and other symbols at the fitting's centre among candidates (their lists
// emptied first) and the risers among the single parts. Leaves the connection search's level mode
// at 2 (the second stored level).
void DuctCore_CollectAttachedSymbols(host::ObjectId fitting, const host::ObjectIdList& candidates,
                                     host::ObjectId& upRiser, host::ObjectId& downRiser,
                                     host::ObjectIdList& singleParts, host::ObjectIdList& symbols);
