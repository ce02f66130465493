// The re-link at the end of the riser run edit: the moving piece's end at the riser fitting now
// follows the elbow copy, and the new piece between copy and fitting is tied to both.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

namespace tarvo::routeedit {

struct RouteEditModel;

struct RunEditLink {
    int movingRecord = -1;        // the moving piece's route-piece record
    int newPieceRecord = -1;      // the new piece's record
    unsigned copyRecord = 0;      // the elbow copy's moved-part record
    std::size_t partsBefore = 0;  // moved-part records that were there when the run edit began
    host::ObjectId fitting;       // the riser fitting (or the chain's first symbol)
    host::Point3d copyPoint;      // where the new piece meets the copy
    host::Point3d fittingPoint;   // where it meets the fitting
    int endMark = 0;              // written as the fitting record's end mark when non-zero
};

// Re-links the moving piece's start and then its end where the record there (one of those made
// before the run edit) names the fitting; the moving piece's re-link mark is set to -1 in any
// case. Nothing for record indexes out of range.
void RelinkRunEdit(RouteEditModel& model, const RunEditLink& link);

}  // namespace tarvo::routeedit
