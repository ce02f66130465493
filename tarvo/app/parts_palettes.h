// The parts commands: seven of them open, once, a palette set holding the parts-library browser
// frame with the parts preview pane, listing its parts folder, and a second run shows the same
// set; the equipment parts command KX_KIKI_PARTS has no effect.
// Main thread only.
#pragma once

#include <string_view>

class CPreView;

namespace tarvo {

// The handler of a parts command (KX_PIPE_PARTS ..., KX_KIKI_PARTS); null for another name.
using PartsCommandRoutine = void (*)();
PartsCommandRoutine PartsCommandHandler(std::wstring_view globalName);

// The pane of the command's palette set; null while the set does not exist.
CPreView* PartsPalettePane(std::wstring_view globalName);

}  // namespace tarvo
