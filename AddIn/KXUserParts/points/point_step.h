// The point-element step of both jobs: the page shown, then the drawing work its button asks
// for (place the origin, add or delete connection points, show their numbers, register the
// current point, take a purpose from a text), after which the step runs again with the drawing
// updated. 次へ, 戻る and ｷｬﾝｾﾙ end it.
#pragma once

#include "AddIn/KXUserParts/wizard/wizard_state.h"

namespace kxup {

class StepMarks;

inline constexpr int kPointStep = 6;  // 点要素編集

// 1 in the individual job; the current maker view (1 to 6) in the batch job. Attribute rows are
// kept only while it is 1.
int PointViewSelector(const UserPartsWizardState& state);

// Runs the page with the wizard's points and takes its state back: 1 → 0, 2 → -1, 3 → 2, 4 to 9
// kept, anything else 1.
int RunPointElementPage(UserPartsWizardState& state);

// Runs the step once: 0 next, 2 back, -1 cancel; 1, 4 to 9 run it again. marks: the frame's
// step marks, repainted at the start and end (none: not painted).
int EditPointElements(UserPartsWizardState& state, StepMarks* marks = nullptr);

}  // namespace kxup
