// The contact sheet of the flexible-duct plan symbol builders: every builder in both shapes,
// hand-drawn and from the shape program (the joint piece, the 90-degree elbows and the stand by
// their own switch instead), at 0, 45, 90 and 200 degrees, one row per builder and shape, each
// reference placed at the centre of its cell with a label under it. The engine's state is set
// for the sheet and put back after. Main thread only.
#pragma once

#include "host/base/result.h"
#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>
#include <vector>

namespace tarvo::flexsheet {

struct FlexSymbolCell {
    std::wstring label;  // builder, shape, variant, angle
    host::ObjectId reference;
    host::Point3d c1, c2;  // the connection points the builder gave back
    int status = 0;        // what the builder returned
};

// Draws the sheet into db's model space. An error when a layer or the model space could not be
// written.
host::Result<std::vector<FlexSymbolCell>> DrawFlexSymbolSheet(host::Database& db);

}  // namespace tarvo::flexsheet
