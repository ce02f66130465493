// Comments in line-based files.
#include "host/app/script_lines.h"

namespace host {

// Scans once, flipping a flag at each double quote, and cuts at the first unquoted semicolon;
// blanks before it stay.
std::wstring StripScriptComment(std::wstring_view line)
{
    bool inQuotes = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == L'"')
            inQuotes = !inQuotes;
        else if (line[i] == L';' && !inQuotes)
            return std::wstring(line.substr(0, i));
    }
    // An unclosed quote also ends here: "a;b comes back whole.
    return std::wstring(line);
}

}  // namespace host
