// The fitting lengths and corner shifts the placements ask for, as the engine answers them
// before the fitting geometry does: no reducer, offset or transition length, the scaled symbol
// length as the reach of tees and elbows, no corner shift and no 3D raise.
#include "tarvo/duct/core/fitting_length_estimates.h"

#include "symbol_block_fixture.h"
#include "tarvo/duct/core/engine_values.h"

#include "host/db/ids.h"
#include "host/geom/point_vector.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using host::Point3d;

class FittingLengthEstimates : public TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        DuctCore_ResetSymbolLength();
    }
};

TEST_F(FittingLengthEstimates, PieceLengthsAreZero)
{
    double length = -1.0;
    const int side = 1;
    EXPECT_EQ(DuctCore_CalcReducerLength(1, 0, length, &side), 0);
    EXPECT_EQ(length, 0.0);
    length = -1.0;
    EXPECT_EQ(DuctCore_CalcOffsetLength(1, 0, length), 0);
    EXPECT_EQ(length, 0.0);
    length = -1.0;
    EXPECT_EQ(DuctCore_CalcSquareCircleLength(0, 2, length), 0);
    EXPECT_EQ(length, 0.0);
}

TEST_F(FittingLengthEstimates, ReachesAreTheScaledSymbolLength)
{
    struct Case {
        double factor;
        double symbolLength;
        double reach;
    };
    for (const Case c :
         {Case{1.5, 200.0, 300.0}, Case{0.8, 250.0, 200.0}, Case{0.0, 200.0, 200.0}}) {
        SCOPED_TRACE(c.factor);
        UseDisplayFactor(c.factor);
        DuctCore_SetSymbolLength(c.symbolLength);
        double tee = 0.0, elbow = 0.0, arm = 0.0, incline = 0.0;
        EXPECT_EQ(DuctCore_CalcTeeMinReach(1, 0, tee), 0);
        EXPECT_EQ(DuctCore_CalcVerticalElbowReach(1, 0, elbow), 0);
        EXPECT_EQ(DuctCore_GetTeeArmReach(0, 0, arm), 0);
        EXPECT_EQ(DuctCore_GetInclineElbowReach(0, 0, incline), 0);
        EXPECT_DOUBLE_EQ(tee, c.reach);
        EXPECT_DOUBLE_EQ(elbow, c.reach);
        EXPECT_DOUBLE_EQ(arm, c.reach);
        EXPECT_DOUBLE_EQ(incline, c.reach);
    }
}

TEST_F(FittingLengthEstimates, CornersAreNotShifted)
{
    const Point3d joint(100, 200, 0);
    Point3d corner(9, 9, 9), point(9, 9, 9);
    double directionDeg = 45.0;
    EXPECT_EQ(DuctCore_CalcCornerOffset(1, Point3d(), joint, Point3d(100, 900, 0), 600, 400, corner,
                                        point, directionDeg),
              0.0);
    EXPECT_TRUE(Near(corner, joint));
    EXPECT_TRUE(Near(point, joint));
    EXPECT_EQ(directionDeg, 0.0);
    directionDeg = 45.0;
    EXPECT_EQ(DuctCore_CalcSideCornerOffset(2, 1, Point3d(), joint, Point3d(100, 900, 0), 600, 400,
                                            corner, point, directionDeg),
              0.0);
    EXPECT_TRUE(Near(corner, joint));
    EXPECT_EQ(directionDeg, 0.0);
}

TEST_F(FittingLengthEstimates, NoRaiseAndNothingCarried)
{
    double pieceRad = 1.0, paletteRad = 1.0, differenceDeg = 1.0;
    Point3d point(1, 2, 3);
    int sign = 1;
    EXPECT_EQ(DuctCore_GetPieceRaise3D(host::ObjectId(), pieceRad, paletteRad, differenceDeg, point,
                                       sign),
              0);
    EXPECT_EQ(pieceRad, 0.0);
    EXPECT_EQ(paletteRad, 0.0);
    EXPECT_EQ(differenceDeg, 0.0);
    EXPECT_EQ(sign, 0);
    EXPECT_TRUE(Near(point, Point3d(1, 2, 3)));

    host::ObjectIdList out(2);
    DuctCore_CarryStandRouteToPlan(nullptr, {}, nullptr, nullptr, L"A", out);
    EXPECT_EQ(out.size(), 2u);
}

}  // namespace
}  // namespace tarvo::testing
