// The file writer every NF record category shares: the records of one file, in order, as CP932
// text with CR LF line ends.
#pragma once

#include "host/base/text.h"

#include <string_view>

namespace kxrvmnf {

// Writes the records (each ending in "\n") to path, replacing the file: 0; -1 when the file
// cannot be made or a write fails, and then an earlier file of that name stays whole. A character
// that CP932 cannot hold is written as "?", one byte, so every record keeps its width.
int WriteNfFile(std::wstring_view path, const host::StringList& records);

}  // namespace kxrvmnf
