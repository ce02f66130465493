// The picks and selections of the batch move of equipment: one entity picked and confirmed with
// Enter, a reference equipment part, a frontage line, a selection of equipment parts, and the
// selected parts hidden, shown again or erased. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace tarvo::equipment::tools {

inline constexpr int kPickConfirmed = 5100;   // a pick, confirmed with Enter
inline constexpr int kPickNone = 5000;        // Enter without a pick
inline constexpr int kPickCancelled = -5002;  // Esc

// Whether the entity is an equipment part: a block reference whose part name (its block's
// KX_ELEMENT name, else the block's name) begins with "KK", in any case.
bool IsEquipmentBlock(host::ObjectId id);

// Picks until Enter: each pick replaces the one before (which loses its highlight) and is
// highlighted; Enter ends with kPickConfirmed and the pick's entity and point, or kPickNone
// without a pick. A pick on nothing ends the same way in mode 0 and is ignored in mode 1. Esc:
// kPickCancelled. No highlight stays behind.
int PickEntityConfirm(int mode, host::ObjectId& id, host::Point3d& point,
                      const std::wstring& prompt);
// Confirmed picks until one is an equipment part (kPickConfirmed) or Esc (kPickCancelled, id
// null); Enter without a pick and other entities ask again.
int PickEquipmentBlock(host::ObjectId& id, const std::wstring& prompt);
// Confirmed picks until one is a line, whose direction from start to end, folded into
// (-90°, 90°] and given in 0-360 (FoldFrontageAngle), goes to angleDeg; Esc leaves angleDeg and
// gives kPickCancelled with id null.
int PickReferenceLine(host::ObjectId& id, double& angleDeg, const std::wstring& prompt);
// A selection of placed parts (KX_LINK or KX_ATTR); its equipment parts are appended to list.
// Their number, or -1 when the selection is cancelled or empty.
int SelectEquipmentBlocks(host::ObjectIdList& list);
// Mode 0 hides every part of the list, 1 shows it again, 2 erases it with its route-group upkeep.
void ShowHideEraseList(int mode, const host::ObjectIdList& list);

}  // namespace tarvo::equipment::tools
