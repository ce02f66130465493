// The pieces that meet a sloped, level or vertical pipe piece, told by heights alone: attribute
// S401 is a piece's start height (its leading whole number), S304 the height change ("+" and "-"
// a riser going up or down from the start). Two heights within 3 count as one.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kxisopipe {

// Indexes into the candidate list, -1 for none. A: at the upper end (for a riser going down: at
// its start); C: at the lower end (going up: at its start); B and D: between the ends, B the
// higher (going down: below the start), D the lower (going up: above the start).
struct LevelNeighbours {
    int a = -1;
    int b = -1;
    int c = -1;
    int d = -1;
};

using AttributeRecord = std::optional<std::vector<std::wstring>>;

// Candidates without a record are passed over; a piece without one finds nothing. Later
// candidates overwrite earlier ones at an end.
LevelNeighbours FindLevelNeighbours(const AttributeRecord& piece,
                                    const std::vector<AttributeRecord>& candidates);

}  // namespace kxisopipe
