// The wiring linetype file "WireTool.lin" of the system folder, read into four parallel lists in
// file order. The wire-count add-in offers these linetypes in its patterns; the plot add-in names
// them in its wiring legend. One reader for both.
#pragma once

#include "kxcomn/export.h"

#include "host/base/text.h"

#include <string>

namespace kxcomn {

struct WireLinetypes {
    host::StringList names;         // the entry's name: the header text before its first comma
    host::StringList titles;        // the whole header text after "*" (name and description)
    host::StringList descriptions;  // the text after the first comma; "(0,0,0)" without one
    host::StringList patterns;      // the trimmed pattern line ("A,1" for CONTINUOUS)
};

// Empties table and reads "<systemFolder>\WireTool.lin". Blank lines and lines that do not begin
// with "*" (after trimming) are skipped; "*name,description" opens an entry whose very next line
// must begin with "A" or "B" (tested before trimming); an entry named CONTINUOUS in any case gets
// the pattern "A,1". 0 when read (also when the file exists but cannot be opened: the table stays
// empty); -1 when the file does not exist; -2 when an entry has no pattern line (the entries
// before it stay) or the file holds no entry.
KXCOMN_API int ReadWireLinetypeFile(const std::wstring& systemFolder, WireLinetypes& table);

}  // namespace kxcomn
