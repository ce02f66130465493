// Turning the plan objects a section cuts into the section's frame and back.
#pragma once

#include "host/db/ids.h"
#include "host/geom/extents.h"
#include "host/geom/point_vector.h"

// Rotates the listed objects by angleDeg about the Z axis through pivot and sets their
// visibility; the list is consumed. Objects with S3DK "1" and objects that cannot be opened are
// skipped; a locked layer is unlocked for the turn and locked again afterwards. Block references
// are turned (when the angle is not 0), their extents added to extents when given and their
// visibility set; other entities are turned only for an angle other than 0, 90, 180 and 270.
void RotateSectionEntities(host::ObjectIdList& ids, double angleDeg, bool visible,
                           const host::Point3d& pivot, host::Extents3d* extents);
