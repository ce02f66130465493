/*
 * Doubles each quote and adds the outer pair only where needed: a"b becomes "a""b", plain text
 * returns unchanged.
 */
#include "AddIn/KXPid/output/csv_field.h"

namespace kxpid {

std::wstring CsvField(std::wstring_view text)
{
    if (text.find_first_of(L",\"\r\n") == std::wstring_view::npos)
        return std::wstring(text);
    std::wstring quoted = L"\"";
    for (const wchar_t c : text) {
        if (c == L'"')
            quoted += L'"';
        quoted += c;
    }
    quoted += L'"';
    return quoted;
}

}  // namespace kxpid
