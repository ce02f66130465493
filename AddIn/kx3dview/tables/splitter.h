// The two field splitters of the add-in's tables.
#pragma once

#include "host/base/text.h"

#include <string_view>

namespace kx3d {

// The conversion's splitter: cuts at every separator and trims each field; empty inner fields
// stay, the rest after the last separator only when it is not empty. With the blank as separator
// every empty field goes.
host::StringList SplitTrimmed(std::wstring_view text, wchar_t separator);

// The sleeve tables' splitter: out := the fields of line after every tab is removed, each piece
// trimmed; a piece that begins with a double quote and does not end with one opens a quoted
// field that takes the following pieces, with the separator between them, until one that ends
// with a quote (the quotes stay). An empty separator makes the whole line one field. Returns the
// number of fields.
int SplitFields(std::wstring_view line, std::wstring_view separator, host::StringList& out);

}  // namespace kx3d
