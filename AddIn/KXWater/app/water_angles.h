// Degrees and radians as the water commands exchange them: every angle is brought into
// 0-360 degrees, so a typed 725 turns like 5.
#pragma once

namespace kxwater {

double Water_DegToRad(double degrees);
double Water_RadToDeg(double radians);

}  // namespace kxwater
