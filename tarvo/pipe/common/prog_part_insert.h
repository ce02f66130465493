// Program parts inserted from their part drawings and, for the elbows, regenerated at the size of
// their material. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

#include <memory>
#include <string>

namespace host {
class BlockReference;
}

// Inserts the drawing at point as a new block named from blockName (PipeComn_InsertPartFile,
// option and doubleLine passed on) into reference (made, not in the drawing). When blockName
// holds an "L" and the source part carries KX_LINK (more than four fields) and KX_PROG_PARTS,
// its record is regenerated into the new block at the outer diameter of the material row of the
// part's size (KX_LINK field 4; size from the drawing's name between its first "x" and last "-"
// for double-line parts, else the part's SSP1 up to its last "x"), drawn for the drawing's view;
// a drawing that could not be inserted is then replaced by an empty block. The insertion's
// status, 0 after a regeneration.
int KxceComn_InsertProgPartDxf(host::ObjectId source,
                               std::unique_ptr<host::BlockReference>& reference,
                               const std::wstring& path, const std::wstring& blockName,
                               const host::Point3d& point, bool option, bool doubleLine);
