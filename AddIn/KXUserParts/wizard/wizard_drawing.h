// The small drawing actions the wizard and its commands share: the point marks' display set with
// the current document locked, the display refreshed and a command queued for the current
// drawing. Each does nothing without a current document. Main thread only.
#pragma once

namespace kxup {

// PDMODE and PDSIZE of the working drawing, then the display refreshed.
void SetPointDisplay(int mode, double size);
// The graphics flushed and the display updated.
void RefreshDisplay();
// Queues the command to run once the running one has returned (no Escape first, no activation,
// even while another drawing is current). False when it could not be queued.
bool SendWizardCommand(const wchar_t* command);

}  // namespace kxup
