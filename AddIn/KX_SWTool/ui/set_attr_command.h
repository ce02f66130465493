// SW_SETATTR and the one attribute-setting dialog of the loaded tool: made at the first run, kept
// until the unload; a dialog whose initialisation failed is dropped so the next run retries.
#pragma once

class cKX_SW_SetAttrDlg;

namespace kxswtool {

void SetAttr_Command();
// The dialog SW_SETATTRENT reads; null before the first successful SW_SETATTR.
cKX_SW_SetAttrDlg* SetAttrDialog();
// Destroys the dialog window and the dialog (at the unload).
void DropSetAttrDialog();

}  // namespace kxswtool
