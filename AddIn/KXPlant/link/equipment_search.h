// KXDispPlant_Search: the equipment with the search number found among the linked blocks, zoomed
// to, marked with a hatch and blinking; and the two commands the blink timer sends.
#pragma once

#include "host/db/ids.h"

#include <optional>

namespace kxplant {

void SearchEquipment();
void BlinkOn();
void BlinkOff();

// The first block reference, in the order of a select-all selection of linked blocks, whose
// FM_SETUBI_NO first text reads as number; nullopt when none has it. failed is set when the
// selection itself fails (no linked block at all).
std::optional<host::ObjectId> FindEquipment(int number, bool& failed);

// Centres the current view on the entity's extents at twice their size; false when it cannot be
// read.
bool ZoomToEntity(host::ObjectId entity);

}  // namespace kxplant
