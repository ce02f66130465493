// The route-edit engine's rebuilds of one route piece along a new line, by route kind: ducts,
// wiring and cable racks, and the rebuild of a part whose ends changed. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// Rebuilds a duct piece along start-end with its two length points inside its own block (an
// "RTM" piece from its route-mark drawing, another as its axis line; a flexible-duct piece by
// its flexible-duct twin): the piece keeps its id. The duct rebuild's result.
int duct_rootReplaceBlock(host::ObjectId piece, const host::Point3d& start,
                          const host::Point3d& end, const host::Point3d& length1,
                          const host::Point3d& length2);
// Rebuilds a wiring piece the same way (RebuildWiringPiece): the piece keeps its id, handle,
// KX_LINK and KX_ATTR records and shows the new drawing; the rebuild's result.
int wiring_rootReplaceBlock(host::ObjectId piece, const host::Point3d& start,
                            const host::Point3d& end, const host::Point3d& length1,
                            const host::Point3d& length2);
// Rebuilds a cable-rack piece through the rack builder (rack_builder.h); its answer.
int crack_rootReplaceBlock(host::ObjectId piece, const host::Point3d& start,
                           const host::Point3d& end, const host::Point3d& length1,
                           const host::Point3d& length2);

// Rebuilds a route part whose ends changed from its connection and length points. Recorded with
// its first two connection and length points (missing ones as the origin); 0.
int RebuildRoutePart(host::ObjectId part);
