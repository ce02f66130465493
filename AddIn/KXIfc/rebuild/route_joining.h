// The rebuilt parts of an import joined into routes: parts that meet gathered into route groups
// of one route kind, risers merged and cut, straight pieces fitted to the fittings they meet and
// their slopes recomputed, optional break marks, and a host group for every part.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <vector>

namespace kxifc {

class CProgressWnd;

// pointLists and ids are indexed alike by the imported object's position; merged risers are
// erased and their ids set null. The common library's option text is restored at the end.
void JoinRebuiltParts(std::vector<std::vector<host::Point3d>>& pointLists, host::ObjectIdList& ids,
                      CProgressWnd* progress);

// Whether some point of a equals some point of b within 2.5.
bool PointListsMeet(const std::vector<host::Point3d>& a, const std::vector<host::Point3d>& b);

// The slope of a sloped straight piece recomputed from the heights of its neighbours.
void RecomputeSlope(host::ObjectId piece, const host::ObjectIdList& neighbours);

}  // namespace kxifc
