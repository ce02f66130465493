// What the layer-check page does to the layers of the current drawing: the five code layers it
// shows get their colours and are the only layers left on (only the pressed one, when a box is
// pressed), every layer is unlocked; and, after the page ends for good, every layer on again.
#pragma once

#include "AddIn/KXUserParts/layers/layer_colours.h"

#include <array>

namespace kxup {

// The code layers the page has a box for: 1, 2, 3, 6 and 11.
inline constexpr int kCheckedCodeLayers[] = {1, 2, 3, 6, 11};

// pressed[n - 1] is code layer n's box. Locks the current document around the change.
void ApplyLayerChoices(const std::array<int, kCodeLayerCount>& pressed,
                       const LayerColours& colours);
// Switches every layer of the current drawing on; colours and locks stay.
void ShowAllLayers();

}  // namespace kxup
