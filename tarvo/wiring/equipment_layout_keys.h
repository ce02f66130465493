// The layout keys of the standard-equipment drag: a click with Shift, Control or Alt held (or Tab)
// changes how the wires are laid out instead of making them. Shift turns the row direction by 90
// (in free mode it swaps the row axis), Control takes the next of the directions found between
// the equipment, Alt switches between rows along a direction and one row along an axis, and Tab
// steps the bend shape. Plain data; the palette applies the result to its controls.
#pragma once

#include <vector>

namespace tarvo::wiring {

enum class EquipmentLayoutKey { None, Shift, Control, Alt, Tab };

// The layout as the click finds it and leaves it.
struct EquipmentLayout {
    int side = 1;                // positive: rows along rowDirection; negative: free mode
    int rowAngle = 0;            // free mode: 0 rows along x, 90 along y
    int dir = 0;                 // index of rowDirection in dirs
    std::vector<double> dirs;    // the directions between the equipment
    double rowDirection = 0;     // the row-direction list's (282) number
    int bendShape = 0;           // selection in the bend-shape list (281)
    int bendShapeCount = 4;      // its items
    bool rowsStale = false;      // set when the rows must be collected again
};

// The key held at a click, Shift before Control before Alt before Tab.
EquipmentLayoutKey HeldEquipmentLayoutKey(bool shift, bool control, bool alt, bool tab);

// The key applied to the layout. True when the click only changed the layout and the point is to
// be asked for again; false when the wires are to be made (no key, or Tab in free mode).
bool ApplyEquipmentLayoutKey(EquipmentLayout& layout, EquipmentLayoutKey key);

}  // namespace tarvo::wiring
