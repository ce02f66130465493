// The sleeve-tag settings as they travel from the interference-check dialog to the tag-writing
// commands: section "Custom" of the add-in's settings file, written by the dialog just before it
// sends such a command and read back by the command.
#pragma once

#include "AddIn/KXTA/records/ta_records.h"

#include <string_view>

namespace kxta {

// Text height (a real, 0 when missing) and write-elevation flag (an integer, 0 when missing) of
// section "Custom"; both 0 without a system folder.
KXTagParam ReadTagParam();
// Stores the field's text as typed and the check state as "%d"; nothing without a path.
void StoreTagSettings(std::wstring_view path, std::wstring_view textHeight, int writeElevation);
// Empties the write-elevation key, so that the commands run with flag 0 until the next store.
void ClearTagElevation(std::wstring_view path);

}  // namespace kxta
