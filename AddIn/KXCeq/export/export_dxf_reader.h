// The export's reader of the DXF the host has just written: its text is read as whole lines,
// never loaded as a drawing, into one export element record per reference of a program block,
// with its insertion, its KX_LINK, KX_ATTR and KX_DUCTPARA values, a new element id and up to
// four ports from the _KX_CONNECT points of its block.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace kxceq {

struct ExchangeState;

// A line that names a program block: one beginning "*U", or an entry id of an earlier exchange
// (exactly 20 characters, beginning "D" or "P").
bool IsProgramBlockName(std::wstring_view line);

// Reads a DXF text the host has written into the export list (emptied first). 0 read (also when
// it holds no program reference: the list is then empty); -1 when the text cannot be decoded.
int ReadExportText(ExchangeState& state, std::string_view text);
// The same of a text given in pieces, in order, each ending at a line end.
int ReadExportText(ExchangeState& state, std::span<const std::string_view> pieces);

// Reads the DXF file into the export list (emptied first) and keeps its path for the rewrite.
// 0 read (also when it holds no program reference: the list is then empty); -1 when the file
// cannot be read or decoded.
int ReadExportDxf(ExchangeState& state, const std::wstring& path);

}  // namespace kxceq
