// The hopper incline's slope runs (plain, top-flush and bottom-flush side rules, offsets and
// the level at the foot) and the top-flush hopper levels, in the section through the route.
#include "tarvo/duct/palette/duct_view_hopper_levels.h"

#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/duct/palette/duct_palette_owner.h"
#include "tarvo/duct/state/duct_palette_state.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tarvo::testing {
namespace {

// Half the diagonal step of an offset of 50 at 45 degrees: 50 x cos 45.
const double kHopperSideStep = 50.0 * std::sqrt(0.5);

// The hopper kind and the kept sizes live in shared palette state and are not arguments of the
// functions under test. Each case has to set what its answer depends on before the call, or it
// inherits what an earlier case left.
class HopperLevelsTest : public TarvoTest {
protected:
    // Takes a plain int so that the case tables can write the kind as a number. The cast checks no
    // range; the tables use 0 to 3.
    static void Kind(int kind)
    {
        duct::DuctPaletteGlobals().hopperKind = static_cast<duct::HopperKind>(kind);
    }
};

// Selects which of the three slope-run functions a case calls. A value added here needs its own
// branch in the loop's switch, because run stays 0 without one.
enum class HopperSlopeRunKind { Plain, Top, Bottom };

TEST_F(HopperLevelsTest, SlopeRunsMeetTheFootLevelOnTheSideTheirRuleGives)
{
    struct Case {
        const char* what;
        HopperSlopeRunKind variant;
        int kind;
        double w2, d2, c, off;
        bool falling;
        // Handed to the top-flush function only, where W2 = u or the order of u and v picks the
        // side; the plain and bottom rows leave them 0.
        double u, v;
        // Chooses equal or unequal kept sizes. The last two rows differ only in this flag: with
        // off -50, the equal sizes move the line by |off| and give +35.36, the unequal ones move
        // it by off itself and give -35.36.
        bool keptEqual;
        double expectedRun, expectedShift;
    };
    // Slope 45 degrees, dh 1000, p0 at the origin: the run equals the foot level's distance
    // from the slope line, so each answer is the level r of the foot plus the shift's share.
    const Case cases[] = {
        {"no offset: r = -200 + 1000 + 150", HopperSlopeRunKind::Plain, 0, 400, 0, 300, 0, false, 0,
         0, false, 950, 0},
        {"falling: r = -200 - 1000 + 150 along 315", HopperSlopeRunKind::Plain, 0, 400, 0, 300, 0,
         true, 0, 0, false, 1050, 0},
        {"kind 0, W2 > c: moved to m - 90", HopperSlopeRunKind::Plain, 0, 400, 0, 300, 50, false, 0,
         0, false, 950 + 2 * kHopperSideStep, kHopperSideStep},
        {"kind 0, W2 < c: moved to m + 90", HopperSlopeRunKind::Plain, 0, 300, 0, 400, 50, false, 0,
         0, false, 1050 - 2 * kHopperSideStep, -kHopperSideStep},
        {"kind 1 never minus; r = -200 + 1000", HopperSlopeRunKind::Plain, 1, 400, 0, 300, 50,
         false, 0, 0, false, 800 - 2 * kHopperSideStep, -kHopperSideStep},
        {"kind 2, D2 > c: minus; r = dh", HopperSlopeRunKind::Plain, 2, 0, 300, 200, 50, false, 0,
         0, false, 1000 + 2 * kHopperSideStep, kHopperSideStep},
        {"kind 3: r = 1000 + c/2", HopperSlopeRunKind::Plain, 3, 0, 300, 200, 0, false, 0, 0, false,
         1100, 0},
        {"bottom, kind 0, W2 < c: minus", HopperSlopeRunKind::Bottom, 0, 300, 0, 400, 50, false, 0,
         0, false, 1050 + 2 * kHopperSideStep, kHopperSideStep},
        {"bottom, kind 0 moves by |off|", HopperSlopeRunKind::Bottom, 0, 300, 0, 400, -50, false, 0,
         0, false, 1050 + 2 * kHopperSideStep, kHopperSideStep},
        {"bottom, kind 2, W2 > c and D2 <= c: minus", HopperSlopeRunKind::Bottom, 2, 300, 100, 200,
         50, false, 0, 0, false, 1000 + 2 * kHopperSideStep, kHopperSideStep},
        {"bottom, kind 2, both larger: plus", HopperSlopeRunKind::Bottom, 2, 300, 300, 200, 50,
         false, 0, 0, false, 1000 - 2 * kHopperSideStep, -kHopperSideStep},
        {"top, kind 0, W2 > c and W2 = u: minus", HopperSlopeRunKind::Top, 0, 400, 0, 300, 50,
         false, 400, 0, false, 950 + 2 * kHopperSideStep, kHopperSideStep},
        {"top, kind 0, W2 > c and W2 != u: plus", HopperSlopeRunKind::Top, 0, 400, 0, 300, 50,
         false, 500, 0, false, 950 - 2 * kHopperSideStep, -kHopperSideStep},
        {"top, kind 0, W2 < c, W2 != u, u >= v: minus", HopperSlopeRunKind::Top, 0, 300, 0, 400, 50,
         false, 350, 300, false, 1050 + 2 * kHopperSideStep, kHopperSideStep},
        {"top, kind 0, W2 < c, u < v: plus", HopperSlopeRunKind::Top, 0, 300, 0, 400, 50, false,
         350, 400, false, 1050 - 2 * kHopperSideStep, -kHopperSideStep},
        {"top, kind 0, square elbow kept: moved by |off|", HopperSlopeRunKind::Top, 0, 400, 0, 300,
         -50, false, 400, 0, true, 950 + 2 * kHopperSideStep, kHopperSideStep},
        {"top, kind 0, other elbow: moved by off", HopperSlopeRunKind::Top, 0, 400, 0, 300, -50,
         false, 400, 0, false, 950 - 2 * kHopperSideStep, -kHopperSideStep},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Kind(c.kind);
        // This is a reference into the shared sizes, so the assignment that follows changes what
        // the functions read.
        duct::HopperInclineKept& kept = duct::HopperInclineKeptSizes();
        kept = c.keptEqual ? duct::HopperInclineKept{400, 400, 400, 400, 0}
                           : duct::HopperInclineKept{400, 300, 400, 300, 0};
        // Starts at a value no case expects, so a function that leaves shift unwritten fails even
        // where the expected shift is 0.
        double shift = 99;
        const host::Point3d p0{0, 0, 0};
        double run = 0;
        switch (c.variant) {
            case HopperSlopeRunKind::Plain:
                run = DuctView_CalcSlopeRun(p0, c.w2, c.d2, c.c, c.off, 45, 1000, c.falling, shift);
                break;
            case HopperSlopeRunKind::Top:
                run = DuctView_CalcSlopeRunTopFlush(p0, c.w2, c.d2, c.c, c.off, 45, 1000, c.falling,
                                                    shift, c.u, c.v);
                break;
            case HopperSlopeRunKind::Bottom:
                run = DuctView_CalcSlopeRunBottomFlush(p0, c.w2, c.d2, c.c, c.off, 45, 1000,
                                                       c.falling, shift);
                break;
        }
        // The runs come out of trigonometry on degrees, so they are compared within a small
        // tolerance and not for exact equality.
        EXPECT_NEAR(run, c.expectedRun, 1e-9);
        EXPECT_NEAR(shift, c.expectedShift, 1e-9);
    }
}

// With sizes and offset all 0 the foot lies exactly 1000 above p0, so the 30 degree run is 1000 /
// tan 30 = 1732.05 wherever p0 stands. A p0 away from the origin would expose a run measured from
// the origin instead.
TEST_F(HopperLevelsTest, ARunIsMeasuredFromP0AndALevelSlopeGivesNone)
{
    Kind(2);
    double shift = 99;
    // p0 at (500, 2000) in the section; slope 30 degrees, rising 1000: run 1000 / tan 30.
    EXPECT_NEAR(DuctView_CalcSlopeRun({500, 2000, 0}, 0, 0, 0, 0, 30, 1000, false, shift),
                1000 / std::tan(30 * std::acos(-1.0) / 180), 1e-9);
    EXPECT_EQ(shift, 0.0);
    // A slope of 0 never climbs to the foot level and its tangent is 0, so the answer has to be an
    // exact 0 and not the result of a division.
    EXPECT_EQ(DuctView_CalcSlopeRun({0, 0, 0}, 0, 0, 0, 0, 0, 1000, false, shift), 0.0);
}

// t is both input and output. At g 0 it gains half the kept W2, 100 + 200 = 300, then half of o2
// is added when falling or taken off when rising: o2 40 gives 320 or 280. At g 10 the W2 half is
// added only in the kind 0 rows where W2 differs from W, so the other rows with an offset end at
// 120 or 80. Wherever z is written it equals t.
TEST_F(HopperLevelsTest, HopperLevelsByDistanceOffsetKindAndDirection)
{
    struct Case {
        const char* what;
        int kind;
        double g, o2, w;
        bool falling;
        // zf is reached from the new t. With o2 40 and t 320, kind 1 goes back by 20 to 300, kind
        // 2 goes on by 20 to 340, and kind 0 with W2 larger than W adds the whole 40 to give 360.
        double t, z, zf;  // t is the SELV base out
    };
    // t comes in as 100, kept W2 400; z and zf come in as 7 and 8.
    const Case cases[] = {
        {"g 0, o2 0: t + W2/2 everywhere", 0, 0, 0, 300, false, 300, 300, 300},
        {"g 0, falling, kind 1: zf below", 1, 0, 40, 300, true, 320, 320, 300},
        {"g 0, rising, kind 1: zf above", 1, 0, 40, 300, false, 280, 280, 300},
        {"g 0, kind 0, W2 > W: zf = t + o2", 0, 0, 40, 300, true, 320, 320, 360},
        {"g 0, kind 0, W2 < W, falling", 0, 0, 40, 500, true, 320, 320, 300},
        {"g 0, kind 0, W2 < W, rising", 0, 0, 40, 500, false, 280, 280, 320},
        {"g 0, kind 2, falling", 2, 0, 40, 300, true, 320, 320, 340},
        {"g 0, kind 2, rising", 2, 0, 40, 300, false, 280, 280, 260},
        {"g 10, o2 0: nothing changes", 0, 10, 0, 300, false, 100, 7, 8},
        {"g 10, falling, kind 3", 3, 10, 40, 300, true, 120, 120, 100},
        {"g 10, falling, kind 0, W2 != W", 0, 10, 40, 300, true, 320, 320, 360},
        {"g 10, falling, kind 0, W2 = W", 0, 10, 40, 400, true, 120, 120, 140},
        {"g 10, rising, kind 1", 1, 10, 40, 300, false, 80, 80, 100},
        {"g 10, rising, kind 0, W2 != W", 0, 10, 40, 300, false, 280, 280, 320},
        {"g 10, rising, kind 2", 2, 10, 40, 300, false, 80, 80, 60},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Kind(c.kind);
        duct::HopperInclineKeptSizes() = {400, 400, 300, 300, 0};
        // z and zf start at odd, different values so that the row with g 10 and o2 0 can prove
        // that neither was written.
        double t = 100, z = 7, zf = 8;
        DuctView_CalcHopperLevels(c.g, c.falling, c.o2, t, c.w, z, zf);
        EXPECT_DOUBLE_EQ(t, c.t);
        EXPECT_DOUBLE_EQ(z, c.z);
        EXPECT_DOUBLE_EQ(zf, c.zf);
    }
}

TEST_F(HopperLevelsTest, TheProcessResetClearsTheKeptSizes)
{
    // All five values are positive, so one that survives the reset keeps the sum below above zero
    // and cannot be cancelled by another.
    duct::HopperInclineKeptSizes() = {1, 2, 3, 4, 5};
    duct::ResetDuctPaletteState();
    const duct::HopperInclineKept& kept = duct::HopperInclineKeptSizes();
    EXPECT_EQ(kept.w1 + kept.w2 + kept.h1 + kept.h2 + kept.elbowWidth, 0.0);
}

}  // namespace
}  // namespace tarvo::testing
