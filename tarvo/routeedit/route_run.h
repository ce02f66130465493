// The run of route parts a part belongs to, as the rebuild of a part along its route takes it,
// and the count of annotation entities among a run's members. Main thread only.
#pragma once

#include "tarvo/routeedit/edit/rebuild/piece_capture.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// The part's run: its route group's members (kind 2; the part alone when it has no group) into
// members, their insertion points (block references only) into points, the part's own insertion
// point into origin. Outputs are emptied first. 0; -1 when the part is no readable block
// reference (outputs left empty, origin unchanged).
int CollectRouteRun(host::ObjectId part, host::Point3d& origin, host::ObjectIdList& members,
                    std::vector<host::Point3d>& points);

// The number of entities of ids on an annotation layer (route sizes, heights, uses and wire
// sizes; layer names compared ignoring case); ids that cannot be opened do not count.
int CountAnnotationEntities(const host::ObjectIdList& ids);
// The same for the note copies of a piece's snapshot (CollectRouteRun of piece_snapshot.h).
int CountAnnotationEntities(const tarvo::routeedit::EntityCopies& copies);
