// The four corners of a multiline text's box in its own orientation: what a rotated text covers,
// where the axis-aligned extents would cover more.
#pragma once

#include "host/base/result.h"
#include "host/export.h"
#include "host/geom/point_vector.h"

namespace host {

class MText;

// World coordinates; "top" and "left" are seen along the text's own direction and up vector.
struct MTextCorners {
    Point3d topLeft;
    Point3d topRight;
    Point3d bottomLeft;
    Point3d bottomRight;
};

// The box of the lines (as GeomExtents measures them) placed by the attachment, turned with the
// text. NullExtents for a text whose plain contents are empty.
HOST_API Result<MTextCorners> BoundingCorners(const MText& text);

}  // namespace host
