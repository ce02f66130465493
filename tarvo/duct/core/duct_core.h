// The duct route core's small services that the main plug-in's repairs call: a part's $BD1
// attribute and the piece rebuild of route replacements. Main thread only.
#pragma once

#include "tarvo/duct/piece/piece_rebuild.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// The object's attribute $BD1 (from its KX_ATTR record) as an integer; 0 when it is missing or
// not a number, or the object cannot be read.
int DuctCore_GetBD1(host::ObjectId id);

// The duct piece rebuild the route replacement calls for each new line: the straight piece maker
// (DuctCore_RebuildPieceAlongLine, piece_rebuild.h) under the name the repairs know it by.
int DuctCore_RebuildPieceMaker(host::ObjectId oldLine, host::Line* line, host::Point3d measureStart,
                               host::Point3d measureEnd, host::ObjectId* newId, double* length);
