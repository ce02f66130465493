// The value lists and fields the calculation dialogs share: an editable list filled from the first
// column of a calculation table with the current value chosen, and the check of a typed value
// that must be above 0, told in a message box.
#pragma once

#include "host/ui/window_handle.h"

#include <optional>
#include <string>
#include <string_view>

class cKXCAL_ComFunc;

namespace host {
class ComboBox;
}

namespace kxcal {

// Empties the list and fills it with the first column of the calculation folder's "," table
// tableName, in file order (none without calc or table).
void FillTableColumn(cKXCAL_ComFunc* calc, host::ComboBox& combo, std::wstring_view tableName);

// FillTableColumn; then selects the entry reading as "%g" of value, else
// entry 0. An empty list stays empty. Returns whether an entry matched.
bool FillValueChoices(cKXCAL_ComFunc* calc, host::ComboBox& combo, std::wstring_view tableName,
                      double value);

// The number of a typed value: empty shows missingText, a value not above 0 badText (an OK box
// owned by owner, with the caption); nullopt then.
std::optional<double> PositiveFieldValue(host::WindowHandle owner, const std::wstring& text,
                                         std::wstring_view missingText, std::wstring_view badText,
                                         std::wstring_view caption);

}  // namespace kxcal
