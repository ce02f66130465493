// The boundary of the union of closed outlines of lines and arcs, worked out exactly: the masking
// outline of a view whose parts share edges, corners and T-junctions three and four at a time.
#pragma once

#include "ductform/gen/detail/generator_support.h"

#include <span>

namespace ductform::gen::tee {

// The boundary of the union of the closed outlines, chained. Every line and arc piece is split
// where another outline's pieces cross it, touch it or end on it (collinear overlaps, shared
// corners, T-junctions), and of the split pieces those are kept that have the union on one side
// only, tested exactly (arcs as arcs, no tolerance band). Of the copies of an edge that outlines
// share on the same side, the first outline's is kept; an edge two outlines share from both sides
// lies inside the union and is left out. Outlines whose boxes miss each other are not split at
// each other. The pieces are copies of the outlines' items (current style, no name); the rims of
// holes in the union are left out. Null when an outline is missing, a value is not a number, or
// the outer pieces do not close into one loop round all the others (outlines apart); the pool
// keeps the result.
KXGroup* UnionBoundary(std::span<const KXGroup* const> outlines, GroupPool& groups);

}  // namespace ductform::gen::tee
