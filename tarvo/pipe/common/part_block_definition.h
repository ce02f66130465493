// Block definitions of parts from their part drawings: a program part's definition redrawn from
// its KX_PROG_PARTS record for the drawing's view, else the parametric table, else the drawing
// itself read by the DXF reader. Main thread only.
#pragma once

#include "host/db/ids.h"

#include <string>

// The block blockName of the working drawing for the drawing at path (its view number after the
// last "-"): an existing definition of that name carrying KX_PROG_PARTS is redrawn for the view
// (every "VsNo:" element rewritten); else, with a part, the parametric part's table makes it;
// else the DXF reader (option passed on) fills it (replace and doubleLine go to its block maker).
// 0, or the DXF reader's status.
int KxceComn_DefinePartBlock(const std::wstring& path, const std::wstring& blockName,
                             bool replace, bool doubleLine, int option,
                             const host::ObjectId* part = nullptr);

// The same from the record of the placed part's own definition (its first "VsNo:" element
// rewritten): the block, added empty (origin 0,0,0) when missing, is drawn by the program-part
// builder; a definition added here is erased again when that fails. The fall-backs are the
// insulation part, the parametric table and the DXF reader, in that order.
int KxceComn_DefinePartBlockFromRef(host::ObjectId part, const std::wstring& path, int option,
                                    const std::wstring& blockName, bool replace,
                                    bool doubleLine);

namespace tarvo::progparts {

// The view number of a part drawing path: the digits after the last "-" of its name; 0 without.
int DrawingViewNumber(const std::wstring& path);

}  // namespace tarvo::progparts
