// The duct route engine's one state object: the values the engine keeps between commands (the
// reference angle of the route being drawn, ...). Main thread only; reset with the plug-in's
// process state.
#pragma once

namespace tarvo::duct {

struct DuctEngineState {
    // The reference angle (基準角) of the current route line, in degrees; an arbitrary ("F")
    // section is cut along it.
    double baseAngleDeg = 0.0;
    // Set while a route holds its height: the palette's height lists stay locked.
    bool routeHeightHeld = false;
};

DuctEngineState& DuctEngine();
void ResetDuctEngineState();

}  // namespace tarvo::duct
