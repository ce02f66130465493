// The main dialog bar kept in step with the route palettes: the entries a palette's command
// handler calls after each of its own notifications (palette to bar), and the bar's command
// handling that writes a change made in the bar into the palette and lets the palette hear the
// notification its own control would have sent (bar to palette, mirroring_commands.cpp).
#pragma once

#include "host/ui/fwd.h"

class CTarvoDlgBar;

namespace tarvo::bar {

// Palette notification entries: each forwards the palette's command parameter (control id in the
// low word, notification code in the high word) to the bar's notification of that palette.
// Nothing for a null bar or a bar without window.
void OnRackPaletteCommand(CTarvoDlgBar* bar, host::WParam wParam);
void OnConduitPaletteCommand(CTarvoDlgBar* bar, host::WParam wParam);
// Skipped while the conduit page is shown.
void OnDuctPaletteCommand(CTarvoDlgBar* bar, host::WParam wParam);
void OnBoxPaletteCommand(CTarvoDlgBar* bar, host::WParam wParam);
// The selection notification first, then the edit one.
void OnEquipmentPaletteCommand(CTarvoDlgBar* bar, host::WParam wParam);

}  // namespace tarvo::bar

// The pipe palette's command handler calls this for every command it handles, after its own
// work: selections and focus losses copy the palette's lists into the bar (not on the conduit
// page), clicks of its R, real-size and spec buttons copy their states.
void OnPipePaletteCommand(CTarvoDlgBar* bar, host::WParam wParam);
// The same for the wiring palette.
void OnWiringPaletteCommand(CTarvoDlgBar* bar, host::WParam wParam);
// Writes text into the pipe palette's line-number field; key is not used.
void SetPipeLineNoText(CTarvoDlgBar* bar, const wchar_t* key, const wchar_t* text);
