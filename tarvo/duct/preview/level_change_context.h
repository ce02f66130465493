// The route-engine switches the level-change pieces read besides the sizes: they choose the
// directions of the incline elbows, whether a reducer follows them and how a junction's riser is
// drawn; the shifted elbow with a reducer reads the side-shift and reverse-side switches. The drag
// and the rebuild fill one from their own state and pass it in, so the pieces depend on nothing
// hidden; a default one has every switch off.
#pragma once

namespace tarvo::duct {

struct LevelChangeContext {
    // The route engine's side-shift switch: a rectangular corner whose size changes gets a
    // reducer behind its incline elbows.
    bool sideShift = false;
    // The reverse-side switch: mirrors the elbow directions and the reducer side.
    bool reverseSide = false;
    // The next-size switch: with the reverse-side switch, a junction's incline elbows take the
    // next sizes.
    bool nextSize = false;
    // Set while the duct height change rebuilds pieces.
    bool heightChange = false;
    // The rebuild's swap switch, set only while the corner rebuild places its pieces.
    bool swap = false;
    // The drag's current route-point kind (4 the two-leg kind); -1 outside a drag.
    int routePointKind = -1;
    // The work runs in a section document (document role 2).
    bool sectionDocument = false;
};

}  // namespace tarvo::duct
