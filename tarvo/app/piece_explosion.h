// The route pieces of a STRETCH, TRIM or EXTEND selection exploded for the host: their members
// become plain model-space entities that take the pieces' places in the selection, each with an
// item that lets the host edit it as it would have edited the piece. Main thread only, inside the
// host's end-of-selection call.
#pragma once

#include "host/db/ids.h"

#include <vector>

class CSSGetFilter;
namespace host {
class SelectionService;
}

// One record per noted piece in filter.pieceRecords (a piece that cannot be opened keeps an empty
// record). itemIndexes[i] is the selection item of pieceIds[i]. Members on a layer of their own
// (not the piece's, not "0", not a program layer) are dropped. For TRIM and EXTEND only lines off
// the hide layer are offered and the rebuild is queued as "'TrimExtend "; for STRETCH a point
// member outside the piece's crossing outline is recorded but not offered.
void ExplodeRoutePieces(CSSGetFilter& filter, const std::vector<int>& itemIndexes,
                        const host::ObjectIdList& pieceIds, host::SelectionService& service);
