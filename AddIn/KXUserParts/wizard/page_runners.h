// The frame's runners of the view-direction and layer-check pages: each runs its page modally
// with the add-in's resources and turns the end code into a step result (0 next, 2 back, -1
// cancel, 11 to 16 the chosen view, 1 run the step again).
#pragma once

namespace kxup {

// 1 → 0, 2 → -1, 11 to 16 unchanged, anything else 1.
int ViewPageStepResult(int endCode);
int RunViewPage(int allViews);

// End codes 1, 2 and 3 switch every layer on again and give 0, -1 and 2. Any other code (確認)
// lets the user look at the drawing until Enter or a pick (1) or a cancel (-1).
int RunLayerPage();

}  // namespace kxup
