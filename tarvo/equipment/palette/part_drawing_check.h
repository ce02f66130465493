// The check of a part drawing before it is placed or listed: a drawing that cannot be read whole
// is refused with the reader's reason, naming the file and line, instead of being placed cut
// short, empty or not at all while the command goes on as if it were there.
#pragma once

#include <optional>
#include <string>

namespace tarvo::equipment {

// Why the part drawing at drawing (a DXF path; its figure file ".kxf" beside it stands in) cannot
// be placed: the read error with the file and line ("…\GVS-01.dxf: cannot be found", "…:1365:
// the file ends without EOF (truncated?)"); nullopt when the DXF reads whole, when its figure
// file or a drawing file (".dwg") is there instead (their readers say their own), and for an
// empty path. What a whole read got past (handles used twice in a drawing grown by copies of its
// entities) is said once.
std::optional<std::wstring> PartDrawingFault(const std::wstring& drawing);

// Whether a file, a folder or a link (one that leads nowhere included) has the path's name.
bool NameIsTaken(const std::wstring& path);
// What is in the place of a part file that cannot be opened: "not found", "is a folder, not a
// file" or "cannot be read" (a link that leads nowhere, a file without permission).
std::wstring UnopenedFileState(const std::wstring& path);

// Says reason (which names the file) once and fails the running command with it, so that a
// script stops at the input the command would have taken next rather than taking its next point
// for a command.
void RefusePartPlacement(const std::wstring& reason);

}  // namespace tarvo::equipment
