// A sloped plan pipe cut at a plan part made from a section placement: the two plan pieces are
// paired with the two section pieces (the other way round when the section runs opposite) and
// each takes its section piece's slope, height difference, length and middle height. Main thread
// only; the ids of both drawings are read and the plan pieces written in place.
#pragma once

#include "host/db/ids.h"

namespace tarvo::equipment {

// The slope heights of the plan pipe before its cut at the section part's two length points (its
// connection points when it has none), whole numbers; read before the plan pipe is rebuilt.
struct PlanSlopeHeights {
    int atFirst = 0, atSecond = 0;
    bool read = false;  // false: the section part has fewer than two such points
};
PlanSlopeHeights ReadPlanSlopeHeights(host::ObjectId planPipe, host::ObjectId sectionPart);

// Writes S402, $SHT, S304 and S401 on each of the two plan pieces from its section piece and
// returns the plan pieces in their pairing order (exchanged when the section pieces run the other
// way); with other than two pieces on either side nothing is written and planPieces come back.
host::ObjectIdList WritePlanSlopeValues(const host::ObjectIdList& planPieces,
                                        const host::ObjectIdList& sectionPieces,
                                        host::ObjectId planPart, host::ObjectId sectionPart,
                                        const PlanSlopeHeights& heights);

}  // namespace tarvo::equipment
