// Quick select on its own (TOOL_QUICK_SELECT), similar mode: the user selects program blocks as
// samples and every similar object of model space becomes the pick-first set. The dialog mode of
// option QSELECT ("ON...") is not built yet and says so.
#pragma once

#include <string>

namespace kxtool {

// The status: -5002 when the selection is cancelled (nothing selected), 0 after the hand-over.
int QuickSelectAlone(const std::wstring& settingsFile);

// Starts quick select as the export and the status-bar button do: queues TOOL_QUICK_SELECT for
// the current drawing; Normal when queued, Error otherwise.
int StartQuickSelect();

// The command's body over the loaded add-in's settings file.
void QuickSelect_Command();

}  // namespace kxtool
