// KX_3DSTOREY: shows the storey dialog, made on the first run and kept until the unload.
#pragma once

namespace storey {

class CMainDlg;

void StoreyCommand();
// The dialog when it was made (tests and the element drag's controls).
CMainDlg* StoreyDialog();
void DestroyStoreyDialog();
// Holds or frees the dialog's settings while an element is dragged; the element buttons and the
// angle edit stay enabled.
void SetStoreyControlsEnabled(bool enabled);

}  // namespace storey
