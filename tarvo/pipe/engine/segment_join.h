// The join of a drawn pipe route to the part picked under the cursor, once the last segment is
// committed: a route piece (merged when in line, else met by a tee or elbow), a riser symbol,
// equipment or another part. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

struct dragdata;
class CPipeView;

// Joins the drag's end part to the route whose last segment ran from segmentStart to segmentEnd.
// The end part is appended to routeParts (when it stays) and cleared. Always 1: the route is
// finished.
int PipeComn_JoinEndPart(dragdata* drag, host::ObjectIdList& routeParts, CPipeView* palette,
                         const host::Point3d& segmentStart, const host::Point3d& segmentEnd);

// Whether end joins as equipment: its port nearest point is an equipment-riser port (field 6
// "E..." of a port of more than six fields). A joint part of view "03" or "04" with an FGTP
// attribute and no port of its own counts as having one.
bool PipeComn_JoinsAsEquipment(host::ObjectId end, const host::Point3d& point);
