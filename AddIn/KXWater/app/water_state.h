// The water add-in's values from load to unload, shared by all drawings: the frame settings the
// dialog keeps, the points the pick commands take and the viewport last chosen. Main thread only.
#pragma once

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <string>

namespace kxwater {

// Which way the background is turned onto the frame.
enum class Direction { Horizontal = 0, Vertical = 1, TwoPoints = 2 };

struct WaterState {
    std::wstring scaleText = L"200";
    std::wstring rotationText = L"0";
    int applyScale = 0;
    int twoPointAngle = 0;
    int originAlignment = 0;
    Direction direction = Direction::TwoPoints;
    bool openedInModel = false;
    // The two angle points in model space, the area corners on a layout.
    host::Point3d points[2]{};
    host::Point3d alignmentPoint{};
    host::ObjectId chosenViewport{};
};

WaterState& State();

// Back to the values of a fresh load.
void ResetState();

}  // namespace kxwater
