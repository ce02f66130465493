// Numbering of pipe and duct systems: the walk of one system from its first piece, the writing
// order of a system and its branch systems, and the passes over the start items of the pick-up
// output. They fill the systems of the pick-up state.
#pragma once

namespace kxplot {

inline constexpr int kSystemLimitExceeded = -99;

// Appends to system `system` the items reachable from `item` (already in its list) through joined
// segments, marking them visited; may open branch systems whose parent is `system`. 0 when the
// list is not empty at the end, -1 for a bad item or kind, -99 when a new system would pass the
// 3000 systems (the abort flag of the pick-up state is then set and nothing is written past the
// table).
int WalkRouteSystem(int system, int item, int parent);

// Appends, for each system from a + 1 to newest whose parent is a, from the highest number down,
// its items as the next written system and then, recursively, its own branches. 0; -1 for a
// negative a.
int AppendChildSystems(int a, int newest);

// The pipe systems (risers kind 2, pieces kind 1) and then the duct systems (kinds 5 and 4): the
// start list of free ends the start test agrees with, larger sizes first, a riser before a piece of
// the same size, walked in up to 99 passes. 0; -99 when the 3000 systems are reached (nothing is
// to be written then).
int BuildPickupSystems();

}  // namespace kxplot
