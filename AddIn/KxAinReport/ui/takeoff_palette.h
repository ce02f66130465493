// The palette "拾い確認" that hosts the take-off dialog: made after the first run, shown again
// after later runs, focused when the command finds it open, and closed with the take-off
// document. One per add-in; main thread only.
#pragma once

namespace host {
class Document;
}

namespace kxreport {

class CAinReport;

// Whether the dialog is open; it then takes the focus.
bool FocusTakeOffDialog();
// After a run in the document: the dialog made (or made anew) in a palette and shown, the
// drawing keeping the input focus. Null when its window cannot be made.
CAinReport* ShowTakeOffPalette(host::Document& document);
// The open dialog; null when none.
CAinReport* OpenTakeOffDialog();
// The document of the run the dialog shows; null when none.
host::Document* TakeOffDocument();
// Whether the dialog is closing because its document is (the drawing is then left alone).
bool ClosingWithDocument();
// Called by the dialog as its window goes: the reactor removed, the palette let go.
void ForgetTakeOffDialog();
// Destroys dialog and palette, leaving the drawings alone (unload and the test fixtures).
void DestroyTakeOffPalette();

}  // namespace kxreport
