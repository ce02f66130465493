// The one extraction palette of the process, "データ抽出", hosting CMainDlg: KX_EXTRACT makes or
// shows it; the run commands ask it for the dialog.
#pragma once

class CMainDlg;

namespace kxextract {

// KX_EXTRACT.
void ExtractShowDialog();
// The dialog while its window lives; null otherwise.
CMainDlg* ExtractDialog();
// The dialog's window went: the palette window goes with it.
void ForgetExtractPalette();
// Cancel: the dialog is ended and deleted, the palette window destroyed.
void DismissExtractPalette();
// Destroys dialog and palette (the unload and the test fixtures).
void DestroyExtractPalette();

}  // namespace kxextract
