// The rise of a rectangular S-offset between the pieces it joins: the palette makes the rise of a
// run whose height is changed mid-route as one S-offset, whose own record may hold no offset.
#pragma once

#include "host/db/ids.h"

#include <optional>
#include <vector>

namespace kxifc {

// For an S-offset "LJD11E" whose record holds no offset (Z2 0): each connection point's height
// above the first one's, in the order of the part's own connection points: the section centre
// (S401 + S122 / 2) of the rectangular piece touching the point less that of the piece at the
// first. None for another part, one with its own offset, or when a point has no such piece.
std::optional<std::vector<double>> OffsetRiseOfPorts(host::ObjectId piece);

}  // namespace kxifc
