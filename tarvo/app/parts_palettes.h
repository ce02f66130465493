// The seven parts commands: each opens, once, a palette set holding the parts-library browser
// frame with the parts preview pane, listing its parts folder; a second run shows the same set.
// Main thread only.
#pragma once

#include <string_view>

class CPreView;

namespace tarvo {

// The handler of a parts command (KX_PIPE_PARTS ...); null for another name.
using PartsCommandRoutine = void (*)();
PartsCommandRoutine PartsCommandHandler(std::wstring_view globalName);

// The pane of the command's palette set; null while the set does not exist.
CPreView* PartsPalettePane(std::wstring_view globalName);

}  // namespace tarvo
