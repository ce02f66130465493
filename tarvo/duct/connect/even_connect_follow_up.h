// The follow-up of evenly connected routes after a host command, shared by the duct and the wiring
// engines: for each changed route that carries KX_EVENCONNECT, one job in the pending list that
// KX_ROUTE_EVENVONNECT serves, re-spacing the other routes joined to its equipment on the side
// the changed route crosses. The engines give the steps in which they differ. Main thread only.
#pragma once

#include "tarvo/duct/connect/even_branch_records.h"
#include "tarvo/duct/connect/even_conn_sides.h"

#include "host/base/text.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <optional>

namespace tarvo::wiring {

// The values of a route's KX_EVENCONNECT record: the spacing mode and the pitch.
struct EvenConnectValues {
    int mode = 0;
    double pitch = 0.0;
};

// The strings of the route's KX_EVENCONNECT record (an erased route read too); none without it.
std::optional<host::StringList> EvenConnectRecordItems(host::ObjectId route);

struct EvenConnectSteps {
    // The changed route's record values; none passes the route over.
    std::optional<EvenConnectValues> (*storedValues)(host::ObjectId route);
    // Whether the equipment spaces the routes joined to it.
    bool (*spacesRoutes)(host::ObjectId equipment);
    // The other routes joined to the equipment; false passes the route over.
    bool (*collectSiblings)(host::ObjectId equipment, host::ObjectId route,
                            host::ObjectIdList& siblings);
    // The route's direction from its two ends, in degrees, as the engine measures it.
    double (*direction)(const host::Point3d& first, const host::Point3d& second);
    // The equipment's outline sides for that direction; false passes the route over.
    bool (*outlineSides)(host::ObjectId equipment, double directionDeg, OutlineSides& sides);
    // Keeps the siblings that are to be re-spaced on side: the changed and the queued ones are
    // dropped, and those that do not run with the route across the side.
    void (*filterSiblings)(host::ObjectId equipment, host::ObjectIdList& siblings,
                           const host::ObjectIdList& changed, const host::ObjectIdList& queued,
                           double directionDeg, const SideLine& side);
    // The records of the siblings, spaced along side with the stored values; false passes the
    // route over.
    bool (*spacedRecords)(host::ObjectId equipment, const host::ObjectIdList& siblings,
                          const SideLine& side, const EvenConnectValues& stored,
                          ConnectRecordVector& records);
};

// The jobs of the changed routes (erased ones read too) appended to the pending list, which is
// neither freed first nor started. A route is passed over as its engine's steps say; when its
// equipment has no other route its extended connection points are cleared, and when none is left
// on its side they are pruned with changed as exclusions, unless a later changed route leads to
// the same equipment.
void QueueEvenConnectJobs(const host::ObjectIdList& changed, const EvenConnectSteps& steps);

// The follow-up on its own: the pending list freed, the jobs queued and the chain started.
void FollowUpEvenConnect(const host::ObjectIdList& changed, const EvenConnectSteps& steps);

}  // namespace tarvo::wiring
