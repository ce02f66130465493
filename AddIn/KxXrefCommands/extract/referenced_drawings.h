// The drawings a plan references, nested ones included, each with the transform that brings its
// entities to where the plan shows them: a nested drawing's own transform inside its parent
// composed with its parent's. Referenced drawings are read from disk to find their own
// references; one that does not read ends its branch.
#pragma once

#include "host/db/fwd.h"
#include "host/geom/matrix.h"

#include <string>
#include <vector>

namespace kxxref {

struct ReferencedDrawing {
    std::wstring path;  // the file read (the DXF beside a ".dwg" name), as a host path
    host::Matrix3d transform;
};

// Depth first: each reference of the plan's graph, then the drawings it references. -1 when the
// plan gives no reference graph; otherwise the number found (those that resolve).
int ReferencedDrawings(const host::Database& db, std::vector<ReferencedDrawing>& out);

}  // namespace kxxref
