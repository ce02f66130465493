// The commands of the frame settings: Kx_Water opens the dialog (or, on a layout, starts the
// viewport pick), Kx_Water_Angle and Kx_Water_Point pick the rotation's two points and the
// alignment point into the module's values and the dialog.
#pragma once

#include "host/base/status.h"
#include "host/geom/point_vector.h"

#include <string>

namespace kxwater {

void Water_OpenFrameSettings();
void Water_PickAngle();
host::Status Water_PickAlignPoint();

// The direction from the first point to the second in degrees within 0 to 360, as "%.3lf".
std::wstring DirectionText(const host::Point3d& from, const host::Point3d& to);

// The command bodies for the table.
void CommandWater();
void CommandWaterAngle();
void CommandWaterPoint();

}  // namespace kxwater
