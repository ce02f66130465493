// A new pipe route piece made from an existing one between given points: a route-mark piece
// drawn from the material's route table for a double-line source, a plain route-line block with
// its size and height notes for a single-line one. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

// The piece between points (line start, line end and, when given, the two length points; two
// points serve as both) with the source's material, its KX_LINK and KX_ATTR, S120 the size and
// S304 the length between the length points rounded to a whole number. size and height (may be
// null) replace the source's S120 and S401. The points are consumed. 0 and *newId (may be null);
// -1 with fewer than two points, a source that cannot be read, a size missing from the
// material's route table or a drawing that cannot be inserted (nothing is added then).
int PipeComn_MakeRouteMarkPiece(host::ObjectId source, std::vector<host::Point3d> points,
                                host::ObjectId* newId, const wchar_t* size = nullptr,
                                const wchar_t* height = nullptr);
