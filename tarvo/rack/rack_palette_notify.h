// Telling the cable-rack palette that the engine changed what its lists show, as if the user had
// picked in them: the palette then settles the values it keeps for those lists. Main thread only.
#pragma once

#include <initializer_list>

class CCRackView;

namespace tarvo::rack {

// Sends the palette window (else the window the palette record names) the selection change
// (WM_COMMAND with CBN_SELCHANGE) of each control, in the order given. Nothing without a window.
void NotifyRackPaletteSelections(CCRackView& palette, std::initializer_list<int> controls);

}  // namespace tarvo::rack
