// The field splitter every row and name list of the layer-set file goes through: tabs vanish,
// fields are trimmed, and a field that begins with a double quote runs on to the piece that
// ends with one (the quotes stay in the text).
#pragma once

#include "host/base/text.h"

#include <string_view>

namespace kxxref {

// The fields of text cut at separator; never empty (an empty text gives one empty field). An
// empty separator gives the whole text, trimmed, as the only field.
host::StringList SplitFields(std::wstring_view text, std::wstring_view separator);

}  // namespace kxxref
