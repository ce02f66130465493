// The ground-level points of the pit depth study: A, B and C given by the user, P the last pit
// whose level was set, and the pick flags. One set per host process, owned here; main thread only.
#pragma once

#include <array>

namespace kxmlevel {

inline constexpr int kPointA = 0, kPointB = 1, kPointC = 2, kPointP = 3;

struct GroundPoint {
    int set = 0;                 // 1 when the point has been given (A, B and C only)
    double x = 0, y = 0, z = 0;  // drawing units, as the host's input gave them
    double level = 0;            // ground level, in the units of the level texts
};

struct GroundPointState {
    std::array<GroundPoint, 4> points{};
    bool textPickMode = false;  // points are picked as level texts, else as positions
    bool lastPickOk = false;    // the last button pick of A, B or C ended with a point
};

// The process's state.
GroundPointState& GroundPoints();

// Clears the set flags of A, B and C and both flags, as a new dialog starts.
void ResetGroundPoints();

// Whether A, B and C are all given.
bool AllPointsSet();

}  // namespace kxmlevel
