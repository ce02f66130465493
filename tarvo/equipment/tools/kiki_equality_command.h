// KX_KIKI_EQUALITY: the routes that end at one face of an equipment part spread over it evenly.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::equipment::tools {

void RunKikiEqualityCommand();

// Appends every route piece of the part's route groups (only those in filter when given).
void CollectGroupRoutePieces(host::ObjectId part, host::ObjectIdList& out,
                             const host::ObjectIdList* filter = nullptr);
// Replaces the face start-end (block coordinates) by the longest line of the equipment's
// definition that lies on it (both ends within 0.1 of its line, the same direction either way).
void FindLongestCollinearLine(host::ObjectId equipment, host::Point3d& start, host::Point3d& end);

}  // namespace tarvo::equipment::tools
