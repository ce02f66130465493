// The dialog template of the pipe palette (350), declared in code, and the places of the lists
// the palette makes when its window is created.
#pragma once

#include "host/ui/geometry_px.h"

namespace host {
struct DialogTemplate;
}

namespace tarvo::pipe {

host::DialogTemplate PipeViewTemplate();
// The controls of the template hidden until an option, a variant or the opener shows them.
inline constexpr int kHiddenTemplateControls[] = {240, 383, 384};

// Dialog-unit places of the controls made at run time: the connection-shape list, the R button
// and the R values beside it, the real-size check.
inline constexpr host::RectPx kShapeListDlu{2, 54, 62, 68};
inline constexpr host::RectPx kRCheckDlu{64, 54, 84, 66};
inline constexpr host::RectPx kRadiusListDlu{86, 54, 122, 154};
inline constexpr host::RectPx kRealSizeCheckDlu{178, 56, 210, 64};
inline constexpr host::RectPx kInsulationButtonDlu{66, 18, 106, 34};
// Pixel places of the classification and use lists (the variant layout moves them).
inline constexpr host::RectPx kClassificationListPx{8, 3, 198, 400};
inline constexpr host::RectPx kUseListPx{204, 3, 394, 400};

}  // namespace tarvo::pipe
