// The files a part drawing may come as: its DXF, its figure file (".kxf") or a drawing file
// (".dwg") that cannot be read here. C++ for the library's own code; KXComn_GetKxfNameFromDxfName
// and KXComn_DxfOrKxfFileExistOrNot of part_blocks.h are firewalls over these.
#pragma once

#include "kxcomn/export.h"

#include <string>
#include <string_view>

namespace kxcomn {

// The figure-file name of a DXF path: the three characters after the file name's dot become "kxf"
// (a file name without a dot gets ".kxf"; a dot in a folder name is never taken).
std::wstring FigureFileOf(std::wstring_view dxfPath);
// 1 the DXF path exists, 2 the figure path, 3 a DWG named like the DXF path (looked for only when
// its file name has an extension), 0 none. An empty path is not looked for. A folder or a link
// that cannot be followed under one of the names is none, and is said once (data_warnings.h);
// nothing at all under a name is left to the caller, which alone knows whether the part needs it.
// While a command runs, what was found under the names is kept until the host changes a file
// (host/base/file_check_rounds.h).
int PartDrawingFileKind(std::wstring_view dxfPath, std::wstring_view figurePath);
// Says once that the part drawing at dxfPath is not found, with what the caller does without it
// (left, "; the fitting is not drawn"), when nothing at all is there under its name, its figure
// file's or its drawing file's. For a caller whose part has no other drawing: a library that may
// lack a drawing (sizes a parametric part stands in for) is not said.
KXCOMN_API void SayMissingPartDrawing(std::wstring_view dxfPath, std::wstring_view left);

}  // namespace kxcomn
