// The picks and part geometry the annotation routines and the duct fitting insertion share: one
// entity picked with a prompt, the first two connection points of a part and the rounding of a
// direction to whole degrees. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

// Lets the user pick one entity (prompt null: "\nｵﾌﾞｼﾞｪｸﾄ選択"); a null id or an entity on a
// locked layer (or with the current layer locked) asks again, as does a pick that hits nothing.
// 5100 with id and point and the entity highlighted; 5000 for empty input; any other host answer
// (-5002 cancel) as it comes, id and point untouched. The caller removes the highlight.
int PickEntityWithPrompt(host::ObjectId& id, host::Point3d& point, const wchar_t* prompt);

// The first two connection points of a part's block (points on the connection layer) in world
// coordinates, in block order; 0, or -1 when the part cannot be opened, is no block reference or
// has fewer than two (outputs untouched).
int GetPartEndPoints(host::ObjectId part, host::Point3d& first, host::Point3d& second);

// The value rounded to the nearest whole number, halves away from zero.
int RoundToInteger(double value);
