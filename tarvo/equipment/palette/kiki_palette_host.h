// The one equipment placement palette of the run: opening it in its palette set (an earlier one
// is closed first), closing it, and the riser command of the pipe palette. Main thread only.
#pragma once

#include "tarvo/common/chosen_part.h"

#include <functional>
#include <string>

class CKikiDlg;
struct KikiPartRecord;

namespace tarvo::equipment {

// Builds a new palette for the part in the mode, creates its window in a palette set titled
// title ("機器配置" unless given) and makes it the current palette; null, with a message, when a
// window cannot be made; null without one when the set-up fails (a copy without its source).
// prepare, when given, fills the new palette before its window is made (the batch move's
// reference part, which the window's set-up builds the part from).
CKikiDlg* OpenKikiPalette(const KikiPartRecord& part, int mode, int compact,
                          const wchar_t* title = nullptr,
                          const std::function<void(CKikiDlg&)>& prepare = {});
// Destroys the current palette's window and its palette set; the object stays until the next
// opening or the unload.
void CloseKikiPalette();
// The palette object kept, null when none (or after the unload).
CKikiDlg* KikiPalette();
// The unload: the palette and its set go.
void ResetKikiPalette();

}  // namespace tarvo::equipment
