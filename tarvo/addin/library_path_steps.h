// Paths into the parts library that an add-in names: made of plain names, step by step.
#pragma once

#include <string_view>

namespace tarvo::addin {

// A folder separator of the paths the library and its settings write: '\' or '/'.
bool IsFolderSeparator(wchar_t c);
// Whether every step of a relative path between separators is a name of its own: none empty,
// none "..", no drive (IsSafePathComponent each).
bool StepsAreSafeNames(std::wstring_view relative);

}  // namespace tarvo::addin
