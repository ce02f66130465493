// Quick select, similar mode: on its own (TOOL_QUICK_SELECT at the command prompt) the user
// selects program blocks as samples and every similar object of model space becomes the pick-first
// set; inside a running selection prompt (the command typed there transparently, or the export
// called while it waits) the samples are picked one by one and the similar objects join that
// selection. In dialog mode (option QSELECT "ON...") on its own, quick find runs instead; inside
// a prompt the similar mode runs whatever the option.
#pragma once

#include <string>

namespace kxtool {

// The status: -5002 when the selection is cancelled (nothing selected), 0 after the hand-over;
// in dialog mode QuickFindAlone's.
int QuickSelectAlone(const std::wstring& settingsFile);

// Quick select inside the running selection prompt: the collected objects go to the front of the
// input for it. The status of the collecting (-5002 cancelled, 5100 no sample, 0 handed over);
// Normal at once, doing nothing, while a quick select is collecting already.
int QuickSelectInside();

// Starts quick select as the export and the status-bar button do: inside a running selection
// prompt at once, else by queueing TOOL_QUICK_SELECT for the current drawing (Normal when queued,
// Error otherwise). While a selection window is being dragged it does nothing (Normal).
int StartQuickSelect();

// The command's body over the loaded add-in's settings file.
void QuickSelect_Command();

}  // namespace kxtool
