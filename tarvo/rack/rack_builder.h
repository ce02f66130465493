// The cable-rack piece builder: rebuilds a rack piece along a line between two points with its two
// length points. The plug-in's load installs the rack engine's redraw from the piece's attributes
// here (InstallRackPieceBuilder). Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <functional>

namespace tarvo::rack {

// Gives 0 when the piece was rebuilt.
using RackPieceBuilder =
    std::function<int(host::ObjectId piece, const host::Point3d& start, const host::Point3d& end,
                      const host::Point3d& length1, const host::Point3d& length2)>;

// A builder that may draw the rebuilt piece as a new reference: it hands that reference back in
// rebuilt (left null when it redrew the piece in place), and the piece then takes the new
// drawing and place while the new reference goes (crack_rootReplaceBlock).
using RackPieceReplacer =
    std::function<int(host::ObjectId piece, const host::Point3d& start, const host::Point3d& end,
                      const host::Point3d& length1, const host::Point3d& length2,
                      host::ObjectId* rebuilt)>;

// Installs the builder (an empty one removes it).
void SetRackPieceBuilder(RackPieceBuilder builder);
// Installs a builder that may hand back a new reference, in place of any other (an empty one
// removes it).
void SetRackPieceReplacer(RackPieceReplacer replacer);

// Runs the installed builder; -1, with nothing drawn, while none is installed.
// rebuilt, when given, is emptied and receives the reference the builder drew the piece as.
int BuildRackPiece(host::ObjectId piece, const host::Point3d& start, const host::Point3d& end,
                   const host::Point3d& length1, const host::Point3d& length2,
                   host::ObjectId* rebuilt = nullptr);

}  // namespace tarvo::rack
