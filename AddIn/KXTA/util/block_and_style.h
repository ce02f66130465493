// Small routines several checks share: a text style by name, a block reference of a block that
// may first be brought in from a drawing file (the interference mark, the spacing-check arrow),
// and the sum of two points. Failures answer false (or 0) with no message: callers report.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <filesystem>
#include <string>

namespace kxta {

// 1 with the id of the working drawing's text style of that name (letter case ignored, erased
// records skipped); 0 when there is none.
int KxTa_FindTextStyle(std::wstring name, host::ObjectId& id);

// Appends to model space a reference of the block at position, with the rotation (radians),
// normal (0, 0, 1) and the layer. A block the drawing lacks is first made from the whole drawing
// file; one it has is never read again. False when the file cannot be read or model space
// cannot be written; blockId is the block's id when it is known.
bool KxTa_InsertBlockFromDwg(std::filesystem::path drawingFile, std::wstring blockName,
                             const host::Point3d& position, const std::wstring& layer,
                             host::ObjectId& blockId, double rotation);

host::Point3d KxTa_AddPoints(const host::Point3d& a, const host::Point3d& b);

}  // namespace kxta
