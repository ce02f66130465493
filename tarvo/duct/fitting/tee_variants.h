// The tee rules applied to special arrangements: the riser tee (one vertical arm, drawn in a side
// view or by its split forms in plan), the tee inserted into a straight route, the four-way cross
// of round ducts and the X variant of the round tee. Each follows the fitting calculator
// contract; the caller frees out.groups. Main thread only.
#pragma once

#include "tarvo/duct/fitting/tee_geometry.h"

namespace tarvo::duct {

struct RiserTeeFlags {
    bool first = false;   // set: side 6, else 5
    bool second = false;  // the down flag
};

// The riser tee on the fixed arms 180, 0 and 270 (the branch the vertical arm). Both flags set or
// both clear hand over to the inclined elbow (arm choice 0, second diameter) and give -1 with
// its groups. roundStyle 1 draws a round tee as LJD461. The dispatch's result, or -1 without one.
int CalcRiserTee(const FittingCalcInput& input, const TeeOptions& tee, RiserTeeFlags flags,
                 int roundStyle, FittingCalcResult& out);

// The tee inserted into a route at routeAngleDeg; tee.teeKind is 1-3 here, sideIn the side the
// caller put into the output. Always 0: a failure shows only in out.type (0).
int CalcRouteTee(const FittingCalcInput& input, const TeeOptions& tee, int sideIn,
                 double routeAngleDeg, FittingCalcResult& out);

// The round cross (LJD470): four arms at 90 degrees within the tee tolerance; arms rounded in
// place. The dispatch's result, or -1 without one.
int CalcCross(const FittingCalcInput& input, bool rectangular, int material, double (&arms)[4],
              FittingCalcResult& out);

// The X variant of the round tee (LJD440X): right-angle arms compared exactly; arms rounded in
// place. The dispatch's result, or -1 without one.
int CalcXTee(const FittingCalcInput& input, bool fail, int material, int teeStyle,
             double (&arms)[3], FittingCalcResult& out);

}  // namespace tarvo::duct
