// The block of a parametric part drawn from its values: a new definition in the working drawing
// named after a prefix, the part drawn into it by the parametric-part dispatcher, nested blocks
// and polylines broken into their pieces, and a reference to it at the origin.
#pragma once

#include "tarvo/pipe/common/part_variables.h"

#include "host/db/ids.h"

#include <functional>
#include <memory>
#include <string>

namespace host {
class BlockReference;
}

namespace tarvo::equipment {

struct ParamPartDrawing {
    std::wstring code;          // the part code ("P001", ...)
    tarvo::ParamValues values;  // unset ones 1000
    double drawingScale = 1;
    int view = 1;
};

// 0 and a reference (not in the drawing, scale 1, rotation 0) to a new block "<prefix>-n"; -1
// and nothing left in the drawing when the name, the record or the drawing fails.
int BuildParamPartBlock(const ParamPartDrawing& drawing, const std::wstring& prefix,
                        std::unique_ptr<host::BlockReference>& out);

// Draws a part into the new block record; 0 on success.
using PartBlockDrawer = std::function<int(host::ObjectId record)>;
// As BuildParamPartBlock with the part drawn by draw.
int BuildDrawnPartBlock(const PartBlockDrawer& draw, const std::wstring& prefix,
                        std::unique_ptr<host::BlockReference>& out);

}  // namespace tarvo::equipment
