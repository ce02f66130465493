// The dialog template of the equipment placement palette (500), declared in code, and the places
// of the controls the palette makes when its window is created.
#pragma once

#include "tarvo/equipment/palette/kiki_ids.h"

#include "host/ui/geometry_px.h"

namespace host {
struct DialogTemplate;
}

namespace tarvo::equipment {

host::DialogTemplate KikiDlgTemplate();
// The controls of the template hidden until an operation that uses them is chosen: the offset
// and its label.
inline constexpr int kHiddenTemplateControls[] = {kiki::kOffsetLabel, kiki::kOffsetEdit};

// The dialog-unit place of the hidden reverse button, made at run time.
inline constexpr host::RectPx kReverseButtonDlu{182, 17, 194, 29};

// Floor mode's row under button 2020, in client pixels from the button's left edge and bottom
// edge: the floor label and list (its drop-down included), the height button and field moved
// there at their sizes, and the level label and field, which has the height field's size; the
// labels are at least labelLinePx (one line of their font) high. The palette grows by
// kFloorRowGrowthPx to hold the row.
struct KikiFloorRow {
    host::RectPx floorLabel, floorCombo, heightButton, heightEdit, elLabel, elEdit;
};
KikiFloorRow FloorRowBelow(const host::RectPx& pickAngleButton, host::SizePx heightButton,
                           host::SizePx heightEdit, int labelLinePx);
inline constexpr int kFloorRowGrowthPx = 36;

// Where the compact window ends: the right-hand arrangement group is cut off.
inline constexpr int kCompactWidthDlu = 197;

}  // namespace tarvo::equipment
