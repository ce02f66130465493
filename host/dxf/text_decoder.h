// Turns the bytes of DXF string values into wide text: UTF-8 in files since AC1021, the file's
// code page ($DWGCODEPAGE) before; "\U+XXXX" escapes become the character they name.
#pragma once

#include <string>
#include <string_view>

#include "host/export.h"

namespace host::dxf {

enum class CodePage { Utf8, Latin1, Cp932 };

// The code page a $DWGCODEPAGE value names; Latin-1 for ANSI_1252 and every other we do not
// convert (their ASCII part stays right).
HOST_API CodePage CodePageFromName(std::wstring_view name);

// bytes in the code page to text. False when they are not valid in it (UTF-8 and CP932; every
// byte is valid Latin-1); out then holds the text with U+FFFD for what was wrong.
HOST_API bool DecodeDxfText(std::string_view bytes, CodePage page, std::wstring& out);
// The same, accepting invalid bytes as U+FFFD.
HOST_API std::wstring DecodeDxfText(std::string_view bytes, CodePage page);

}  // namespace host::dxf
