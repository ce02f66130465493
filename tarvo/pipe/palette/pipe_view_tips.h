// The tool tips of the pipe palette's controls.
#pragma once

class CPipeView;

namespace tarvo::pipe {

// One tip per control that exists; the tip window is the palette's own (made with its window).
void AddPipeViewTips(CPipeView& palette);

}  // namespace tarvo::pipe
