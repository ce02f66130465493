// The side walk of the route search step: from a symbol, through the symbols connected to it,
// until a route piece comes next or the symbols run out. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// What one side walk reads and fills, in the order the step hands them over.
struct RouteEditSideWalk {
    host::ObjectId current;          // the symbol the walk stands on (moves along)
    host::ObjectIdList collected;    // every symbol the walk stood on
    host::Point3d reference;         // where the walk reached the current symbol
    host::Point3d away;              // the current symbol's point away from the reference (out)
    host::ObjectId across;           // the route piece found beyond (out)
    host::ObjectId next;             // the same piece, the part the walk continues into (out)
    host::ObjectIdList side;         // symbols met after a slope symbol, and the pieces at the end
    host::ObjectIdList stands;       // stand symbols met
    host::ObjectIdList other;        // the other symbols met
};

// Each round takes the current symbol's connection point away from the reference (mode 2, every
// point, for an elbow when secondMode is set or once a slope symbol was passed with secondMode
// 0; else mode 1). A route piece there ends the walk as across and next part (false), unless the
// step code is 1313. Otherwise the symbols there are listed by kind (stand symbols to stands,
// others to other, or to side once a slope symbol was passed; with step code 1313 a kind-6
// symbol then goes to other) and the walk moves to the last non-stand entry of the list it
// follows. It goes on while other grows; then the route pieces around the current symbol join
// other (secondMode set, false) or side (true). Nothing at the point: the pieces around join side
// and the answer is true, the walk ended without a route piece.
bool RouteEdit_WalkSideParts(int secondMode, int stepCode, const host::ObjectIdList& candidates,
                             RouteEditSideWalk& walk);
