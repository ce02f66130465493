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

// Dialog-unit places of the run-time controls: the floor label and list, the EL label and edit,
// and the hidden reverse button.
inline constexpr host::RectPx kFloorLabelDlu{124, 47, 142, 55};
inline constexpr host::RectPx kFloorComboDlu{142, 45, 184, 145};
inline constexpr host::RectPx kElLabelDlu{48, 33, 68, 41};
inline constexpr host::RectPx kElEditDlu{68, 31, 98, 43};
inline constexpr host::RectPx kReverseButtonDlu{182, 17, 194, 29};
// Where the compact window ends: the right-hand arrangement group is cut off.
inline constexpr int kCompactWidthDlu = 197;

}  // namespace tarvo::equipment
