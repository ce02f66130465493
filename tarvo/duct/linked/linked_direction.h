// The view direction of the section a duct route is drawn in, as the duct palette's direction
// combo (265) shows it, and the direction items a section object's KX_PLANE record carries after
// the handle of its plan counterpart. Main thread only.
#pragma once

#include "host/base/text.h"

#include <string>

namespace tarvo::duct {

// The palette's direction as a code: "A", "B", "C", "D" or "F" (any other text, and without a
// palette).
std::wstring PaletteDirectionCode();

// [code], and for exactly "F" the engine's base angle text after it.
host::StringList DirectionLinkItems(const std::wstring& code);

}  // namespace tarvo::duct
