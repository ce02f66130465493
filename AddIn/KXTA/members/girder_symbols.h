// Girder symbol blocks ("B_SYMBOL1") of the current drawing: where a beam is, its direction, and
// from its attributes its width, depth and bottom level.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace kxta {

struct GirderSymbol {
    host::Point3d position;  // the reference's insertion point
    double direction = 0.0;  // its rotation reduced to a half turn
    double depth = 0.0;
    double width = 0.0;
    double bottomLevel = 0.0;  // floor height + level - depth
};

// Position and direction, then the sizes from the attributes B_LEVEL2, B_SIZE2 and
// FLOORHEIGHT; false when B_SIZE2 has no "x", "X" or "ｘ" between width and depth.
bool ReadGirderSymbol(host::ObjectId reference, GirderSymbol& symbol);
// Appends every girder symbol of model space that reads (none from external references); 1.
int CollectGirderSymbols(std::vector<GirderSymbol>& symbols);
// The symbol of the direction (within 1e-5) nearest to the point, the first of equal
// distances; false, symbol unchanged, when none has that direction.
bool NearestGirderSymbol(double direction, const host::Point3d& point,
                         std::vector<GirderSymbol> symbols, GirderSymbol& symbol);

}  // namespace kxta
