// The route symbols a route part's block holds (texts, lines along and across the route, arcs on
// the route-symbol layer with KX_LSYMBOL data) turned into records that a redraw for another
// drawing scale or line kind can draw again, and the rescale of open symbol lines and arcs.
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::routeedit {

// One route symbol as a record.
struct RouteSymbolRecord {
    host::ObjectId part;
    std::wstring text;  // type "0" only
    // "0" text, "1" single line along the route, "2" double line along it, "3" single line
    // across, "4" double line across, "5" arc.
    std::wstring type;
    host::Point3d position;   // drawing coordinates: line midpoint, arc centre, text point
    double sizeFactor = 0.0;  // drawn size / old drawing scale / the type's nominal size
    double height = 0.0;      // text height / old drawing scale (type "0")
    double startAngleRad = 0.0, endAngleRad = 0.0;  // type "5"
};

// The nominal sizes of the symbol types at scale 1: m0 a single line's length, m1 a double
// symbol's outer measure (its two lines m1 - m0 apart), m2 a cross line's length, m3 a double
// cross line's length, m4 an arc's diameter, m5 the spacing of a double cross symbol's lines.
struct RouteSymbolSizes {
    double m0 = 0, m1 = 0, m2 = 0, m3 = 0, m4 = 0, m5 = 0;
};

}  // namespace tarvo::routeedit

// Empties symbols and fills it from the part's route symbols in block order: a line stored as
// type "1" running square to the part's axis becomes "3"; two "1" lines old scale × (m1 - m0)
// apart merge into one "2" at their midpoint, two "3" lines old scale × m5 apart into one "4";
// a "2" or "4" following one that was not itself merged merges with it. 1; -1 (list empty) for a
// part without exactly two connection points. The flag is not read.
int CollectRouteSymbols(host::ObjectId part, int flag, const tarvo::routeedit::RouteSymbolSizes* sizes,
                        std::vector<tarvo::routeedit::RouteSymbolRecord>& symbols);

// Scales each line about its midpoint and each arc about its centre by new / old drawing scale;
// other entities are left alone. 1.
int RescaleSymbolEntities(const host::ObjectIdList& entities);
