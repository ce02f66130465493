// The searches of the continued height change around a fitting: the parts connected at its ends or
// at its centre, falling back to every candidate touching the part where a point finds nothing
// (a leg drawn a little off the point still counts), and the straight pieces of the risers
// standing on it: the searches of part_collectors.h with the touching fall-back. Main thread only.
#pragma once

#include "host/db/ids.h"

// For each connection point of the part farther than 0.05 from its insertion point, the
// candidates of the class connected there (duct route kind, current match mode); when none is,
// the candidates of the class touching the part anywhere (within the touching search's reach, at
// any level). Appended to found unless listed; the size of found. DuctCore_CollectPiecesAtEnds
// with the touching fall-back.
int DuctCore_CollectPiecesAtEndsEx(int partClass, host::ObjectId part,
                                   const host::ObjectIdList& candidates, host::ObjectIdList& found);
// The same for the connection points within 0.05 of the part's insertion point.
int DuctCore_CollectAtCentreEx(int partClass, host::ObjectId part,
                               const host::ObjectIdList& candidates, host::ObjectIdList& found);

// The straight pieces at the fitting by the searches above; legsA and legsB are emptied first.
// Mode 0: the pieces at the fitting's ends among listA into legsA and among listB into legsB
// (current match mode); countA and countB take the sizes of the lists that received anything.
// Modes 1 and 2: the fittings at its centre (match mode 1 among listA, 2 among listB) and the
// fitting itself, each searched at its ends among listA (match mode 1) and listB (match mode 0;
// in mode 2, match mode 2 when the new height lies within 0.1 of the level of the last centre
// part that is neither the fitting nor an "RBS-" riser); countA and countB take both sizes.
// Other modes find nothing. The total of the searches' counts.
int DuctCore_CollectRiserRunsEx(int mode, host::ObjectId fitting, host::ObjectIdList listA,
                                host::ObjectIdList listB, int& countA, int& countB,
                                host::ObjectIdList& legsA, host::ObjectIdList& legsB);
