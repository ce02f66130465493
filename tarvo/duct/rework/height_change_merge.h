// The merge of two collinear legs at one height into one straight piece, when a level change
// between them is no longer needed, and the length write the height changes share. Main thread
// only, inside a command with the drawing open for writing.
#pragma once

#include "host/db/ids.h"

// S304 of the piece := length written with the set decimals (rounding mode 0); the hidden lines
// around it are redone. (A piece's length in the route group of linked drawings is another
// routine's job.)
void DuctCore_WritePieceLength(host::ObjectId piece, double length);

// legsA[0] and legsB[0] are the two legs at the fitting, now at one height and in one line:
// legsA[0] is rebuilt along the two connection points farthest apart (its own form kept: a
// route-mark piece when it has a link kind), takes their distance as S304 and joins the
// fitting's route group; the fittings at the far ends are refitted to it; legsB[0], the fitting
// and the level-change and stand symbols joined to it are erased. Nothing happens when either
// leg list is empty.
void DuctCore_MergeCollinearLegs(host::ObjectId fitting, const host::ObjectIdList& listA,
                                 const host::ObjectIdList& listB, const host::ObjectIdList& legsA,
                                 const host::ObjectIdList& legsB);
