// Part drawings (DXF or figure files) of the parts library made into blocks of the working drawing
// and references to place them; with the side database of the plug-in on, each file is read once
// and later copied from there. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <memory>
#include <string>

namespace host {
class BlockReference;
}

// A reference (made, not yet in the drawing) at point to a new block under a free name from
// prefix (4 digits) holding the drawing at path; flag and mode go to the drawing's block maker
// (mode: 0 single-line, else double-line). With a program part given the call is that of
// KxceComn_InsertProgPartDxf. 0; -1 no free block name, -2 the drawing cannot be made into a
// block, -3 the reference cannot be made (reference null then).
int PipeComn_InsertPartFile(std::unique_ptr<host::BlockReference>& reference,
                            const std::wstring& path, const std::wstring& prefix,
                            const host::Point3d& point, bool flag, int mode,
                            const host::ObjectId* progPart);

namespace tarvo::pipe {

// The key of a part drawing in the side database: the path without "\", "/", ".", "-" and ":".
std::wstring PartCacheKey(const std::wstring& path);

}  // namespace tarvo::pipe
