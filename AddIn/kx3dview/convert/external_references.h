// The external-reference drawings of the current drawing, whose 3D solids the import copies.
#pragma once

#include "host/base/text.h"
#include "host/geom/matrix.h"

#include <vector>

namespace kx3d {

// names := the stored path of every external reference of the current drawing; transforms (when
// given) := the transform of each one's first insertion, the k-th belonging to the k-th name.
// The number of references; -1 when the current drawing's references cannot be read.
int ListExternalReferences(host::StringList& names, std::vector<host::Matrix3d>* transforms);

}  // namespace kx3d
