// An outline read once into a table, for code that asks the point-in-outline test many times
// about the same outline (the clipping classifies every piece against it).
#pragma once

#include "ductform/model/entity_model.h"
#include "kxcomn/data/esg_geometry.h"

#include <vector>

namespace ductform::geom {

struct FlatOutline {
    std::vector<KXEntity> items;  // the items in list order; nodes without an item left out
    bool degenerate = false;      // the first item is a line and every later one a line parallel
                                  // to it
    bool hasCircle = false;
    // An index for the flat ray (direction codes other than 2): the items whose distance band
    // across the ray's direction can hold a tested point, by slices of that distance, each slice
    // in list order. Empty when an item's band is not finite (every item is then walked).
    std::vector<int> sliceStart;  // slice s holds sliceItems[sliceStart[s] .. sliceStart[s + 1])
    std::vector<int> sliceItems;
    double slicesLow = 0.0;
    double sliceWidth = 0.0;
    double sliceFactor = 0.0;  // the project unit factor the slices were made for
    double sliceReach = 0.0;   // the largest coordinate or radius of the sliced items
};

// Reads the list from its head (only its lines, circles and arcs when drawnOnly is set, as the
// crossing outline of the clipping holds them); false for a null list or one whose head link is
// null.
bool ReadOutline(const KXGroup* outline, FlatOutline& flat, bool drawnOnly = false);

// KXInsidePnt against the table.
int InsideFlat(const FlatOutline& outline, int boundaryFlag, int direction,
               kxcomn::esg::Point point);

// KXInsidePnt by looking at every item of the list, with nothing kept between calls: what the
// table and the kept outline must answer. Throws when memory runs out.
int InsideWalkingEveryItem(const KXGroup* outline, int boundaryFlag, int direction,
                           kxcomn::esg::Point point);

}  // namespace ductform::geom
