// The parts a flexible-duct symbol meets: the split of its connection points into centre points
// and arm ends, and the candidates of a class met at either. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// Appends the part's arm ends (connection points more than 0.05 from its insertion point), in
// block order; how many were appended. A point exactly 0.05 away is neither an arm end nor a
// centre point.
int KDuctCore_GetArmEndPoints(host::ObjectId part, std::vector<host::Point3d>& points);

// For each arm end (centre point) of the part, the candidates of the class (1 route pieces, 2
// symbols) met there with route kind 2 are appended to found, without repeats or null ids, never
// the part itself. The length of found.
int KDuctCore_FindPartsAtArmEnds(int partClass, host::ObjectId part,
                                 host::ObjectIdList candidates, host::ObjectIdList& found);
int KDuctCore_FindPartsAtCentre(int partClass, host::ObjectId part,
                                host::ObjectIdList candidates, host::ObjectIdList& found);
