// The special codes of single-line texts (TEXT, ATTRIB, dimension texts) turned into the
// characters they stand for.
#pragma once

#include "host/export.h"

#include <string>
#include <string_view>

namespace host {

// "%%c" diameter sign, "%%d" degree sign, "%%p" plus-minus (any case), "%%%" a percent sign,
// "%%nnn" the character with that three-digit decimal code; "%%u" and "%%o" (underline and
// overline on or off) are dropped. Any other "%%" stays as written.
HOST_API std::wstring ExpandSpecialCodes(std::wstring_view text);

}  // namespace host
