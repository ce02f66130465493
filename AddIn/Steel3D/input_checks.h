// Small input helpers of the steel plug-ins: a combo of numbers kept sorted as values are typed
// in, characters typed into the host's command line, angles brought into 0-360 degrees and the
// checks of typed numbers.
#pragma once

#include <string>

namespace host {
class ComboBox;
}

// The index of the item equal to the text afterwards, -1 when there is none. An item equal to the
// text (caseless) or to the text formatted by the mode is answered as it is; otherwise every
// item's value and the text's are sorted ascending and the combo is refilled, each value
// formatted by the mode: 0 "%d", 99 "%.1lf" without a final ".0", above 99 "%.2lf", any other
// KxComn_RealFormat with the mode as decimals.
int Steel3D_AddSortedComboNumber(host::ComboBox& combo, const std::wstring& text, int mode);
// For qsort, ascending: 1 first greater, -1 smaller or unordered (not a number), 0 equal.
int Steel3D_CompareReals(const void* first, const void* second);
// Sends each character of the text to the host's text command line, as typed keys.
void Steel3D_TypeToCommandLine(const std::wstring& text);
// Brings *angleDeg into [0, 360) (values within 0.01 of zero become 0). 1 for a null pointer,
// else 0.
int Steel3D_NormalizeDegrees(double* angleDeg);
// Digits and at most one ".", with "-" allowed in the first place only; an empty text passes.
bool Steel3D_IsSignedDecimal(const std::wstring& text);
// The same without the sign.
bool Steel3D_IsUnsignedDecimal(const std::wstring& text);
// Steel3D_IsSignedDecimal of the text trimmed of white space at both ends, as the step-stool and
// handrail dialogs check their typed numbers (" 7 " passes, "1 2" does not).
bool Steel3D_IsNumericText(const std::wstring& text);
