// The duct band of a section piece: a duct piece block drawn by the duct engine's piece builder
// along a line, added to model space with the look of its source. The block keeps the piece
// builder's own "RTM-" name until the caller names it (trims at fittings go by that name).
// Main thread only.
#pragma once

#include "host/db/color.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace tarvo::section::duct {

struct PieceLook {
    std::wstring layer;
    int colour = 256;
    host::LineWeight weight = host::LineWeight::ByLayer;
    std::wstring linetype;
};
PieceLook LookOf(host::ObjectId part);

// The band along a->b, its length measured from first to last; true with the new reference.
// Nothing is left behind on failure.
bool MakeBandPiece(const host::Point3d& a, const host::Point3d& b, const host::Point3d& first,
                   const host::Point3d& last, double width, bool rectangular, int material,
                   const PieceLook& look, host::ObjectId& piece);

// Gives the block of the reference the name (the reference follows).
void NameSectionBlock(host::ObjectId piece, const std::wstring& name);

}  // namespace tarvo::section::duct
