// The id lists of an isometric conversion: the objects of the copied plan sorted by part kind,
// carried from the classification to the steps that replace them, and the objects of the
// finished model. The conversion empties all seven at its start; they keep their content after
// it, whatever drawing is current, until the next one. Main thread only.
#pragma once

#include "host/db/ids.h"

namespace kxisopipe {

struct ConversionIds {
    host::ObjectIdList equipIds;      // kind 0, "KK"
    host::ObjectIdList rbrIds;        // kind 8, "RBR"
    host::ObjectIdList symbolSrcIds;  // kinds 2-6, 10, 11 and the RBR objects given symbols
    host::ObjectIdList symbolIsoIds;  // the counterpart of each symbolSrcIds entry, or null
    host::ObjectIdList routeIds;      // kind 1, "RT"
    host::ObjectIdList rbsIds;        // kind 7, "RBS" but "RBSL" and "RBST"
    host::ObjectIdList isoObjIds;     // every object of the finished model

    void Clear();
    // Puts the object into the list its part kind names (PartKindOfName); false for a kind no
    // list takes (9, 12, -1).
    bool Classify(host::ObjectId id, int partKind);
};

// The lists of the loaded add-in.
ConversionIds& Conversion();

}  // namespace kxisopipe
