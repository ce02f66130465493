// KX_PLOT_AECGLAYTING: a grating, a slab of the grating thickness over an outline picked vertex by
// vertex at the palette's mounting height, queued again after each grating. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

#include <vector>

namespace aecmember {

inline constexpr wchar_t kNoRegionMessage[] = L"\nｴﾗｰ:ﾘｰｼﾞｮﾝが生成出来ません。";
inline constexpr wchar_t kNoSolidMessage[] = L"\nエラー:3Dソリッドが生成出来ません。";
inline constexpr double kCloseTolerance = 0.05;

// The outline of the picked vertices: each at the height, and the first vertex once more at the
// end unless the last lies within 0.05 of it.
std::vector<host::Point3d> GratingOutline(const std::vector<host::Point3d>& vertices,
                                          double height);

// The body of KX_PLOT_AECGLAYTING; nothing before the palette was ever made.
void AecMember_PlotGrating();

}  // namespace aecmember
