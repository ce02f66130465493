// Numbering of wiring systems (系統) for the pick-up list: pieces lying on others merged away,
// systems walked from the riser symbols' start points and then from the remaining pieces, split
// at junctions; and the driver of the wiring pass, which hands the specs along and writes the
// wiring rows. The tables are the wiring pick-up state's (wire_pickup_items.h).
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace kxplot {

inline constexpr int kWireSystemLimitExceeded = -99;
inline constexpr int kChooseExitEnd = -1;

// Drops every item whose ends both lie on another collinear item it touches (two identical
// pieces drop each other) and renumbers the rest in order.
void MergeContainedItems();

// Numbers system `system` onwards from `item`, which already belongs to it, leaving through
// `exitEnd` (0 start, 1 end, kChooseExitEnd to choose it). 0 when the system's list is not
// empty at the end, -1 when it is or the item is bad, kWireSystemLimitExceeded when a system past
// the 3000th was needed (the abort flag is then set).
int WalkWiringSystem(int system, int item, int exitEnd);

// Empties the system lists and numbers every system: first from the start points, then from the
// remaining pieces. 0, or kWireSystemLimitExceeded.
int NumberWiringSystems(const std::vector<host::Point3d>& startPoints);

// The wiring pass of the pick-up list: items from the program blocks, the systems from the riser
// symbols' start points, the specs handed along, and the wiring rows written to listPath (after
// the route rows when the route pass left its list open). An empty block list does nothing.
// 1 when it stopped at the system limit (message shown, abort flag set, no list and no legend
// conversion file), else 0.
int PickupWiringSystems(const host::ObjectIdList& blockIds, const host::ObjectIdList& riserIds,
                        const std::vector<host::Point3d>& startPoints, const std::wstring& listPath);

}  // namespace kxplot
