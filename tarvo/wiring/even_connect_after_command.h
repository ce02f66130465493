// The follow-up of evenly connected wiring routes after a host command: for each changed route
// that carries KX_EVENCONNECT, the other routes on the same side of its equipment are spread again
// with the stored pitch, one job per equipment in the pending list that KX_ROUTE_EVENVONNECT
// serves. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"
#include "tarvo/duct/connect/even_conn_sides.h"

namespace tarvo::wiring {

// Removes from routes the ones in changed or queued, then every route that does not have two
// connection points, does not run with angleDeg (within 1 degree across the half-turn fold) or,
// drawn up to the equipment's axis, does not cross side.
void FilterParallelRoutesExcept(host::ObjectId equipment, host::ObjectIdList& routes,
                                const host::ObjectIdList& changed, const host::ObjectIdList& queued,
                                double angleDeg, const SideLine& side);

// The jobs of the changed routes appended to the pending list (not freed first, not started).
// A route is passed over without KX_EVENCONNECT of two elements, without equipment whose S501
// begins with "E" or "e", when its equipment has no other route (its extended connection points
// are then cleared, unless a later changed route leads to the same equipment) or none on its
// side (they are pruned with changed as exclusions).
void QueueWiringEvenConnectJobs(const host::ObjectIdList& changed);

// The follow-up on its own: the pending list freed, the jobs queued and the chain started.
void EvenConnectAfterCommand(const host::ObjectIdList& changed);

}  // namespace tarvo::wiring
