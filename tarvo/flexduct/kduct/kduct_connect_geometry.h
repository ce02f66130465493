// Reading a placed flexible-duct fitting back into its arms and connection points.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"

// The arm angles (angles 3 and 4 from the arc of a two-arm fitting), whether the block has lines
// that are not arms, and the first three connection points ordered to match arms 1 and 2; 1 for
// a right-angled tee with an arc, 0 otherwise, -1 when the reference or its block cannot be
// opened. Entities on the hidden-line and parking layers are not read. The fittings of both
// engines are read alike: this is the duct engine's reader.
int KDuctCore_ReadFittingConnectGeometry(host::ObjectId reference, double& angle1, double& angle2,
                                         double& angle3, double& angle4, int& otherLines,
                                         host::Point3d& point1, host::Point3d& point2,
                                         host::Point3d& point3, int unused);
