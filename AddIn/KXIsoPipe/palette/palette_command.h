// KX_ISO_PIPE: opens the isometric palette over the drawing, or shows it again when it was made
// before, and leaves it registered as the window the next palette command closes.
#pragma once

class CViewInfDlg;

namespace kxisopipe {

void OpenPaletteCommand();

// The palette once KX_ISO_PIPE made it; null before.
CViewInfDlg* Palette();

}  // namespace kxisopipe
