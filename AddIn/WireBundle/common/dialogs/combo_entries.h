// The drop-down lists of the multiple-wiring dialogs: filled with entries, the first selected,
// and the selected entry's text read back.
#pragma once

#include "host/base/text.h"
#include "host/ui/window_handle.h"

#include <string>

namespace wirebundle {

// Replaces the combo box's entries and selects the first (none when there are none).
void FillCombo(host::WindowHandle combo, const host::StringList& entries);
// The selected entry's text; empty without a selection.
std::wstring SelectedComboText(host::WindowHandle combo);

}  // namespace wirebundle
