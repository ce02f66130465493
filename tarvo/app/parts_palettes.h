// The parts commands: seven of them open, once, a palette set holding the parts-library browser
// frame with the parts preview pane, listing its parts folder, and a second run shows the same
// set; the equipment parts command KX_KIKI_PARTS has no effect.
// Main thread only.
#pragma once

#include <string_view>

class CPreView;

namespace host {
class PaletteSet;
}

namespace tarvo {

// The handler of a parts command (KX_PIPE_PARTS ..., KX_KIKI_PARTS); null for another name.
using PartsCommandRoutine = void (*)();
PartsCommandRoutine PartsCommandHandler(std::wstring_view globalName);

// The pane of the command's palette set; null while the set does not exist.
CPreView* PartsPalettePane(std::wstring_view globalName);

// KX_DRAW_MANAGER: the first run makes the main dialog bar and the design manager, a parts
// palette set docked at the side of the main window (left; right with [ｵﾌﾟｼｮﾝ] DRAWING_MANAGER
// ",ROLLUP=ONR", which also rolls it up), its frame in the tab layout when DrawManager.csv
// exists; later runs show it. Either way KX_DRAW_MANAGER becomes the return command.
void OpenDesignManager();
// The design manager's set; null while it does not exist.
host::PaletteSet* DesignManagerPalette();
// The docked width of the design manager: MANAGER_WIDTH when set, else by the tab style after
// ",TAB=" in the DRAWING_MANAGER options (280 without one).
int DesignManagerDockedWidth(std::wstring_view options, std::wstring_view managerWidth);
// Lets the design manager's frames set their parts list's placement command (at load).
void InstallPartsListPlacementSetter();

}  // namespace tarvo
