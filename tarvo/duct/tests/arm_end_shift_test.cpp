// The arm end shifts: each member's turn for sides 1 and 2, the sign rule, and the out angle from
// the reference point.
#include "tarvo/duct/fitting/arm_end_shift.h"

#include "host/geom/point_vector.h"
#include "host/geom/tolerance.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvo::testing {
namespace {

using Shift = void (*)(int, double, double, const host::Point3d&, const host::Point3d&, double&,
                       host::Point3d&);

// Members 0, 1 and 3 turn side 1 by -90 degrees and side 2 by +90, while member 2 does the
// reverse. For member 2 at 350, side 1 gives 350 + 90 = 440, which is direction 80.
TEST(ArmEndShift, EachMemberTurnsToItsSide)
{
    const struct {
        const char* what;
        Shift shift;
        int side;
        double distance, angle;
        double direction;  // where the base point moves
    } cases[] = {
        {"0, side 1", DuctCore_ShiftArmEnd0, 1, 100, 30, 300},
        {"0, side 2", DuctCore_ShiftArmEnd0, 2, 100, 30, 120},
        {"1, side 1", DuctCore_ShiftArmEnd1, 1, 100, 0, 270},
        {"1, side 2", DuctCore_ShiftArmEnd1, 2, 100, 0, 90},
        {"2, side 1 at 350 moves along 80", DuctCore_ShiftArmEnd2, 1, 100, 350, 80},
        {"2, side 2", DuctCore_ShiftArmEnd2, 2, 100, 350, 260},
        {"3, side 1", DuctCore_ShiftArmEnd3, 1, 100, 180, 90},
        {"3, side 2", DuctCore_ShiftArmEnd3, 2, 100, 180, 270},
        {"by sign, side 1, positive", DuctCore_ShiftArmEndBySign, 1, 100, 0, 90},
        {"by sign, side 1, negative", DuctCore_ShiftArmEndBySign, 1, -100, 0, 270},
        {"by sign, side 2, positive", DuctCore_ShiftArmEndBySign, 2, 100, 0, 270},
        {"by sign, side 2, zero", DuctCore_ShiftArmEndBySign, 2, 0, 0, 90},
    };
    // A base away from the origin shows that the shift is added to the base and not returned as a
    // bare offset.
    const host::Point3d base(1000, 500, 0);
    const host::Tolerance near{1e-9, 1e-9};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        double outAngle = -1;
        host::Point3d out;
        // The base also serves as the reference point here, so the out angle is left to the next
        // test.
        c.shift(c.side, c.distance, c.angle, base, base, outAngle, out);
        const double rad = c.direction * M_PI / 180.0;
        // The distance keeps its sign in the expected point. By sign, side 1 with -100 and
        // direction 270 gives y = 500 + (-100)(-1) = 600, the same point that +100 gives with
        // direction 90.
        const host::Point3d expected(base.x + c.distance * std::cos(rad),
                                     base.y + c.distance * std::sin(rad), 0);
        EXPECT_TRUE(out.IsEqualTo(expected, near)) << out.x << ", " << out.y;
    }
}

TEST(ArmEndShift, OutAngleRunsFromTheReferencePoint)
{
    double outAngle = -1;
    host::Point3d out;
    // Side 2 of member 0 at angle 0 moves the base (100, 0) up by 100 to (100, 100).
    DuctCore_ShiftArmEnd0(2, 100, 0, {0, 0, 0}, {100, 0, 0}, outAngle, out);
    EXPECT_TRUE(out.IsEqualTo({100, 100, 0}, host::Tolerance{1e-9, 1e-9}));
    EXPECT_NEAR(45.0, outAngle, 1e-9);
    // Side 1 moves the base down to (100, -100); the angle seen from the origin comes back as 315,
    // not -45.
    DuctCore_ShiftArmEnd0(1, 100, 0, {0, 0, 0}, {100, 0, 0}, outAngle, out);
    EXPECT_NEAR(315.0, outAngle, 1e-9);
}

}  // namespace
}  // namespace tarvo::testing
