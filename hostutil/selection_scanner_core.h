// The model-space walk and the scanner's own entity test: the C++ side of CScan
// (selection_scanner.h), which code inside the suite calls. Main thread only.
#pragma once

#include "hostutil/export.h"

#include "host/db/fwd.h"
#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace hostutil {

// Walks the working drawing's model space in its order and gives the ids accept takes (true).
// Model space is closed again before accept runs, so accept may open it. nullopt when there is
// no working drawing, its model space cannot be read, or accept answered nullopt (it could not
// tell), which ends the walk.
HOSTUTIL_API std::optional<host::ObjectIdList> ScanModelSpace(
    const std::function<std::optional<bool>(host::ObjectId&)>& accept);

// The scanner's own conditions, as CScan::SetMaskData and CScan::SetRangeData gather them.
struct ScanConditions {
    std::vector<unsigned> kinds;       // kScanMask..., parallel to texts
    std::vector<std::wstring> texts;   // compared ignoring case
    std::vector<host::Point3d> range;  // the first two points: lower-left and upper-right corners
};
// Whether the entity meets them: conditions of one kind combine with "or", kinds with "and", and
// with a range its extents lie inside it. False also when the entity cannot be read.
HOSTUTIL_API bool MeetsScanConditions(host::ObjectId id, const ScanConditions& conditions);

}  // namespace hostutil
