// Drawings of the product data (section marks and titles, symbols, part views) read whole for a
// feature that copies them into the working drawing: what a read got past is said once, and a
// drawing that does not read comes back with why, naming the file, so that the feature never goes
// on silently without it or with less of it.
#pragma once

#include "host/base/result.h"
#include "host/db/database.h"

#include <optional>
#include <string>
#include <string_view>

namespace tarvo {

// The drawing at path (a ".dwg" name reads the ".dxf" beside it); what the read got past is said
// once ("a.dxf:70: group 5: LINE: handle 2F used twice: renumbered"). The error names the file
// and why it does not read ("a.dxf:53: the file ends inside a section"); the caller says it.
host::Result<host::Database> ReadProductDrawing(const std::wstring& path);
// The same, a drawing that does not read said once here, followed by left, what the feature does
// instead ("; the section mark is not made").
std::optional<host::Database> ReadProductDrawing(const std::wstring& path, std::wstring_view left);

}  // namespace tarvo
