// The count of annotation entities among the note copies of a route piece's snapshot, as the
// rebuild of a part takes it. Main thread only.
#pragma once

#include "tarvo/common/rebuild/piece_capture.h"

// The number of copies (CollectRouteRun of piece_snapshot.h) on an annotation layer (route
// sizes, heights, uses and wire sizes; layer names compared ignoring case); null copies do not
// count.
int CountAnnotationEntities(const tarvo::routeedit::EntityCopies& copies);
