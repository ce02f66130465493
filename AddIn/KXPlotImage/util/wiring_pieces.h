// What the legend and the wiring checks ask of a placed part: whether its SBNM names one of some
// words, and whether it is a wiring piece (a wiring route's piece, or a raceway or floor duct
// drawn as a pipe-route piece).
#pragma once

#include "host/db/ids.h"

#include <initializer_list>

namespace kxplot {

// The part's route kind as RootComn_GetBlockRootKind gives it; -1 without a record.
int PartRouteKind(host::ObjectId part);

bool SbnmHasAny(host::ObjectId part, std::initializer_list<const wchar_t*> words);

// The risers and drops of the wiring: parts on no route whose SBNM names them.
bool IsWiringRiserPart(host::ObjectId part);

// kind is the part's route kind (PartRouteKind).
bool IsWiringPiece(host::ObjectId part, int kind);

}  // namespace kxplot
