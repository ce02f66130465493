// The comparison, while a duct route is drawn, of the part the route continues from with the
// route: shape, size and level, and whether a level change leaves room for its fittings.
#pragma once

#include "host/db/fwd.h"

namespace tarvo::duct {
struct DuctPaletteModel;
}
struct dragdata;

// What the comparison gives; every field is only written when the comparison says so.
struct DuctLastPartComparison {
    int shapeChanged = 0;
    int sizeChanged = 0;
    double width = 0.0;     // S121, S122 and their product of a rectangular part
    double height = 0.0;    // in: the height the round-part offset is taken from
    double diameter = 0.0;  // S120 of a round part ("D1:" of its parameter list when 0)
    int partShape = 0;      // in out: the part's shape when it differs from the route's
    double area = 0.0;
    int rectangular = 0;
    int levelChanged = 0;
    int tooClose = 0;
    int tooShort = 0;
    int slopeSign = 0;
};

// Compares the last part of parts with the route record of the duct engine: clears the
// palette's level-change flag, reads the part's shape and sizes, and sets the shape, level and
// size changes, the palette's half-height offset when the shape changes, and the slope sign.
// An empty list changes nothing. 0.
int DuctCore_CompareWithLastPart(dragdata* record, const host::ObjectIdList& parts,
                                 tarvo::duct::DuctPaletteModel* palette,
                                 DuctLastPartComparison& result);
