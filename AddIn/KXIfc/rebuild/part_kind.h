// The add-in's own copy of the pipe route engine's part kinds by block name, which the add-in
// cannot link: the common library's classes, with "RBH" 12 and any other "RB" name no part.
#pragma once

#include "host/db/ids.h"

#include <string_view>

namespace kxifc {

// "KK" 0, "RT" 1; "RB" then "L" 2, "T" 3, "C" 4, "SL" 5, "ST" 6, other "S" 7, "R" 8, "E" 9,
// "4" 10, "9" 11, "H" 12; -1 otherwise (letters as written).
int PipePartKindOfName(std::wstring_view name);
// The same for a placed part's part name; -1 when it cannot be read.
int PipePartKind(host::ObjectId part);

}  // namespace kxifc
