// Where a note on a route piece stands: the foot of the perpendicular from the pick on the piece.
// The general build computes it itself; the customer build asks Tarvo.arx's export by name.
#pragma once

#include "AddIn/WireBundle/common/build_kind.h"

#include "host/geom/point_vector.h"

#include <optional>

namespace wirebundle::note {

// What the customer build prints when Tarvo.arx does not give its perpendicular export.
inline constexpr const wchar_t* kNoFootExport = L"\nERROR:座標計算関数が実行できません.\n";

// The foot on the segment first-second from pick; none when it falls outside the segment, or for
// the customer build when the export is missing (kNoFootExport is printed then).
std::optional<host::Point3d> NoteFoot(BuildKind build, const host::Point3d& first,
                                      const host::Point3d& second, const host::Point3d& pick);

}  // namespace wirebundle::note
