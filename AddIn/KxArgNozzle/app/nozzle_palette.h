// KX_ARG_NOZZLE: the route-layer and B-size tables loaded afresh, then the palette "ノズル一括配置"
// with the nozzle list dialog made at the first run, shown again when hidden and left as it is
// when shown. One palette per add-in, kept until the unload; main thread only.
#pragma once

class CArgNozzleDlg;

namespace kxnozzle {

// The command's body.
void ArgNozzleCommand();

// The dialog while its palette exists; null otherwise.
CArgNozzleDlg* NozzleDialog();
// Whether the palette exists and is shown.
bool IsNozzlePaletteShown();

// Destroys dialog and palette (the unload).
void DestroyNozzlePalette();

}  // namespace kxnozzle
