// Combo boxes of numbers (sizes, heights) kept in ascending order: adding a number puts it in
// its place and gives back the item that shows it.
#pragma once

#include "kxcomn/export.h"

#include <string>
#include <vector>

namespace host {
class ComboBox;
}

// How the numbers of such a list are written (formatMode):
//   0       whole numbers ("%d")
//   1 - 98  that many decimals through KxComn_RealFormat (rounded)
//   99      one decimal with a trailing ".0" dropped ("2.5", "2")
//   100 up  two decimals ("%.2lf")
//   < 0     the text as given when it is added; KxComn_RealFormat with the digits of the settings
//           when the list is written again

// The index of the item that shows the number text: an item equal to the text (exact, ignoring
// case), else one equal to the text written in the list's format; else the number is added and
// every item is read as a number, sorted ascending and written again in that format, and the index
// of the new item is returned. -1 for a null combo box or text, or when no item shows the number
// after all (an empty formatted text).
extern "C" KXCOMN_API int KxComn_ComboBoxAdd(host::ComboBox* comboBox, const wchar_t* numberText,
                                             int formatMode) noexcept;

namespace kxcomn {

// The same on a list of rows held apart from any control: the row that shows the number text,
// the rows read as numbers, sorted and written again when it is added (the caller sees that by
// the count), -1 when no row shows it after all.
KXCOMN_API int AddNumberToRows(std::vector<std::wstring>& rows, const std::wstring& text,
                               int formatMode);

}  // namespace kxcomn
