// Route dimensions after a route edit: the rotated dimensions whose KX_DIMENSION record names
// the measured parts by handle are moved with those parts, or have the extension line at a
// moved end follow it, and are re-attached to a piece the edit rebuilt as a new block.
// Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/fwd.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace tarvo::routeedit {

struct RouteEditModel;

// Points closer than this are the same point for the dimension follow-up.
inline constexpr double kDimensionPointTolerance = 0.2;

// True when the edit moved the part (a route piece whose connection points left its recorded
// ends, or a moved part whose points changed); offset (when given) becomes the translation by
// the part's displacement then.
bool GetPartMoveOffset(host::ObjectId part, const RouteEditModel& model, host::Matrix3d* offset);

// The part's dimension points: its marks on the length layer; its connection marks for a square
// duct (S016 "KAKU") or when it has fewer than two length marks.
void GetDimensionPoints(host::ObjectId part, std::vector<host::Point3d>& points);

// Empties ids and appends the piece of every route-piece record of the model, in order.
void CopySegmentIds(const RouteEditModel& model, host::ObjectIdList& ids);

// Makes the dimension follow the parts it measures. a and b are the measured part's two
// dimension points before the edit, in order. 0; -1 when the dimension cannot be opened for
// write or is no rotated dimension.
int FollowRouteDimension(host::ObjectId dimension, const host::Point3d& a, const host::Point3d& b,
                         const RouteEditModel& model);

}  // namespace tarvo::routeedit
