// The automatic hidden-line processing put aside while the duct route engine commits pieces, and
// brought back afterwards.
#pragma once

namespace tarvo::duct {

// Saves the switch, the erase mode, the two break widths and the linetype of the automatic
// hidden lines into the engine (a second save before a restore keeps the first).
void SaveAutoHideSettings();
// Puts the saved settings back; nothing when none are saved.
void RestoreAutoHideSettings();
// When no hidden-line linetype is set, the first linetype of the duct palette's list (if any).
void TakePaletteLinetypeWhenUnset();

}  // namespace tarvo::duct

// flag 1: saves the settings, switches the processing off with both widths 0 and, when no
// linetype is set, takes the palette's first linetype. flag 0: restores the saved settings.
void DuctCore_SuspendAutoHide(int flag);
