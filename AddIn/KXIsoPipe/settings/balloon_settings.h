// The balloon leaders' lengths and angles of section "バルーン" of KXISO.ini in the system folder:
// three numbers each, for routes, parts and equipment, separated by ","; a field given replaces
// its default, a field left out keeps it.
#pragma once

#include <array>

namespace kxisopipe {

struct BalloonLeaders {
    std::array<double, 3> lengths = {1200.0, 800.0, 400.0};  // "線分長"
    std::array<double, 3> anglesDegrees = {75.0, 255.0, 60.0};  // "引出し角度"
};

// The defaults when the system folder or the file is missing.
BalloonLeaders ReadBalloonLeaders();

}  // namespace kxisopipe
