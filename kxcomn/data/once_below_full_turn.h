// The single-turn fold the drawing routines of the suite apply to an angle that is known to be at
// most one turn too large (a direction plus a half turn, a start plus a sweep).
#pragma once

namespace kxcomn {

// angleDeg less one turn when it is 360 or more, else unchanged: one step only, so 720 gives 360
// and a negative angle stays negative (KXComn_AngleAptitude folds fully).
constexpr double OnceBelowFullTurn(double angleDeg)
{
    return angleDeg >= 360.0 ? angleDeg - 360.0 : angleDeg;
}

}  // namespace kxcomn
