// The check a figure file passes before anything of it is drawn: a file cut short or holding a
// number that is no finite number would give a partial or wrong drawing that looks whole.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tarvo::kxf {

// Why the lines of a figure file (line feeds dropped; a carriage return left at a line's end is
// allowed) cannot be drawn whole, as "line N: ..." (N from 1); nullopt when every record is
// whole. lastLineEnded: the file's last line had its line feed (the writer ends every line).
// Refused: a file without any record; a last line without its line feed; a record of a known
// kind (H, T, C, S, W and the geometry kinds 0 to 8) with a field missing or a number field
// that is no finite number (1e999, nan, abc); a file ending inside a line or polyline run
// (records 2, 3 or 4 without the closing 0). Lines of other kinds are passed over, as drawing
// does.
std::optional<std::wstring> FigureFault(const std::vector<std::wstring>& lines, bool lastLineEnded);

}  // namespace tarvo::kxf
