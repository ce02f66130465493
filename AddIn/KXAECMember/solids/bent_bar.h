// KX_PLOT_AECMARUMAGE: a bent round bar, a disc of the bar radius turned by 90 degrees about a
// slanted axis, dragged into place and turned by the palette's angle; queued again after each
// bar. Main thread only.
#pragma once

#include "host/geom/point_vector.h"

#include <memory>

struct dragdata;

namespace host {
class Solid3d;
}

namespace aecmember {

inline constexpr wchar_t kNoBarSolidMessage[] = L"\nエラー:3Dｿﾘｯﾄﾞが生成出来ません。";

// The bar at the point's x and y and the height, turned by angleRad about the vertical through
// it: 0 with solid set (not in a drawing); -2 no region from the disc, -3 no revolved solid (each
// told on the command line).
int AecMember_BuildBentBar(const host::Point3d& at, double height, double angleRad,
                           double radius, double length, std::unique_ptr<host::Solid3d>& solid);

// The body of KX_PLOT_AECMARUMAGE; nothing before the palette was ever made.
void AecMember_PlotBentBar();
// The drag's update: the preview follows the cursor and turns when the angle changed; a change
// of the details ends the drag.
void AecMember_BarUpdate(dragdata* data);
// Adds the bar at the module's start point, then queues KX_PLOT_AECMARUMAGE again.
void AecMember_CommitBentBar();

}  // namespace aecmember
