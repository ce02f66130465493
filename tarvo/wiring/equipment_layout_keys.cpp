// The layout keys of the standard-equipment drag.
#include "tarvo/wiring/equipment_layout_keys.h"

#include <cstddef>

namespace tarvo::wiring {
namespace {

// Steps through dirs in a ring and keeps dir and rowDirection in agreement. With three directions,
// dir 2 goes on to 0; with none, both stay as they are.
void TakeNextEquipmentDirection(EquipmentLayout& layout)
{
    if (layout.dirs.empty())
        return;
    layout.dir = layout.dir + 1 >= static_cast<int>(layout.dirs.size()) ? 0 : layout.dir + 1;
    layout.rowDirection = layout.dirs[static_cast<std::size_t>(layout.dir)];
}

}  // namespace

EquipmentLayoutKey HeldEquipmentLayoutKey(bool shift, bool control, bool alt, bool tab)
{
    if (shift)
        return EquipmentLayoutKey::Shift;
    if (control)
        return EquipmentLayoutKey::Control;
    if (alt)
        return EquipmentLayoutKey::Alt;
    return tab ? EquipmentLayoutKey::Tab : EquipmentLayoutKey::None;
}

bool ApplyEquipmentLayoutKey(EquipmentLayout& layout, EquipmentLayoutKey key)
{
    const bool freeMode = layout.side < 0;
    switch (key) {
        case EquipmentLayoutKey::Shift:
            if (freeMode) {
                // EquipmentWiringRows::Update compares the direction but not the axis, so a
                // swapped axis has to be announced through rowsStale.
                layout.rowAngle = layout.rowAngle == 0 ? 90 : 0;
                layout.rowsStale = true;
            } else {
                // The turned direction need not be in dirs, and dir keeps its place, so the next
                // Control steps on from dir and drops the turn. 300 becomes 390 and wraps to 30.
                layout.rowDirection += 90;
                while (layout.rowDirection >= 360)
                    layout.rowDirection -= 360;
            }
            return true;
        case EquipmentLayoutKey::Control:
            if (!freeMode)
                TakeNextEquipmentDirection(layout);
            return true;
        case EquipmentLayoutKey::Alt:
            layout.rowsStale = true;
            layout.side = -layout.side;
            if (layout.side < 0) {
                layout.rowAngle = 0;
                layout.rowDirection = 0;
            } else {
                // Leaving free mode does not restore the earlier direction but takes the one after
                // it: with dirs 0 and 90 and dir 0, rowDirection becomes 90.
                TakeNextEquipmentDirection(layout);
            }
            return true;
        case EquipmentLayoutKey::Tab:
            if (freeMode)
                return false;
            layout.bendShape = layout.bendShape + 1 >= layout.bendShapeCount ? 0
                                                                             : layout.bendShape + 1;
            return true;
        case EquipmentLayoutKey::None:
            return false;
    }
    return false;
}

}  // namespace tarvo::wiring
