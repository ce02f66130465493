// The single-turn steps the drawing routines of the suite apply to an angle that is known to be at
// most one turn out of range (a direction plus a half turn, a start plus a sweep, a difference of
// two directions). KXComn_AngleAptitude folds fully instead.
#pragma once

namespace kxcomn {

// angleDeg less one turn when it is 360 or more, else unchanged: one step only, so 720 gives 360
// and a negative angle stays negative.
constexpr double OnceBelowFullTurn(double angleDeg)
{
    return angleDeg >= 360.0 ? angleDeg - 360.0 : angleDeg;
}

// angleDeg one turn up when negative, one turn down when 360 or more, else unchanged: one step
// either way, so -400 gives -40 and 720 gives 360.
constexpr double OnceIntoFullTurn(double angleDeg)
{
    if (angleDeg < 0.0)
        return angleDeg + 360.0;
    return OnceBelowFullTurn(angleDeg);
}

}  // namespace kxcomn
