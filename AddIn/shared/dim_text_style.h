// The text style that the add-ins' dimensions write their texts in ("DimStyle"): an existing one
// takes the width factor; a new one is added with its shape font and big font.
#pragma once

#include "host/db/fwd.h"

#include <string>

namespace kxaddin {

struct DimTextStyle {
    std::wstring name;
    double widthFactor = 0.8;  // 0 or less leaves the record's own
    std::wstring font;
    std::wstring bigFont;
};

// False, nothing made, when the text style table or the style cannot be opened for writing.
bool EnsureDimTextStyle(host::Database& db, const DimTextStyle& style);

}  // namespace kxaddin
