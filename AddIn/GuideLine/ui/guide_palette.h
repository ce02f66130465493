// The one construction-line palette of the process: KX_PLOT_GUIDELINE opens or shows it and
// prepares the layers; the tools ask whether it exists.
#pragma once

class AUXDlg;

namespace guideline {

// The dialog; null until KX_PLOT_GUIDELINE first makes it, and again after it is destroyed.
AUXDlg* Palette();
// KX_PLOT_GUIDELINE.
void CommandGuideLine();
// The regeneration flag: set when KX_PLOT_GUIDELINE thawed a layer.
bool NeedsRegen();
// The dialog window went: the palette forgets it.
void ForgetPalette();
// Destroys dialog and palette (unload and the test fixtures).
void DestroyPalette();

}  // namespace guideline
