// The flexible-duct arc and line setters: the bend with its side values, lines from a point, the
// arm line of the engine's symbol length and the line move that leaves other entities alone.
#include "tarvo/flexduct/kduct/kregen_setters.h"

#include "symbol_block_fixture.h"
#include "tarvo/flexduct/kduct/kduct_state.h"

#include "host/db/entities/arc.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

class KRegenSetters : public NewDrawingTest {};

TEST_F(KRegenSetters, TheBendJoinsTheArmEndsWithItsSide)
{
    struct Row {
        const char* name;
        const int* side;
        double radius;
    };
    const int inside = 1, outside = 2, other = 3;
    const std::vector<Row> rows{{"none", nullptr, 150},
                                {"inside", &inside, 100},
                                {"outside", &outside, 200},
                                {"another value", &other, 150}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        host::Arc arc(Point3d(), host::Vector3d(0, 0, 1), 1.0, 0.0, 1.0);
        EXPECT_EQ(
            KDuctCore_SetBendArc(arc, 0, 90, Point3d(150, 0, 0), Point3d(0, 150, 0), row.side), 0);
        EXPECT_TRUE(Near(arc.Center(), 150, 150));
        EXPECT_NEAR(arc.Radius(), row.radius, 1e-9);
        EXPECT_NEAR(arc.StartAngleRad(), std::numbers::pi, 1e-9);
        EXPECT_NEAR(arc.EndAngleRad(), 1.5 * std::numbers::pi, 1e-9);
    }
}

TEST_F(KRegenSetters, LinesRunFromThePointAlongTheDirection)
{
    host::Line line(Point3d(), Point3d(1, 1, 1));
    Point3d out1, out2;
    EXPECT_EQ(KDuctCore_SetLineFromPoint(line, 450, 100, Point3d(10, 20, 5), out1, out2), 0);
    EXPECT_TRUE(Near(line.Start(), 10, 20));
    EXPECT_TRUE(Near(line.End(), 10, 120));
    EXPECT_TRUE(Near(out1, 10, 120));
    EXPECT_TRUE(Near(out2, 10, 120));

    duct::flex::KDuctEngine().symbolLength = 0.0;
    EXPECT_EQ(KDuctCore_SetArmLengthLine(line, 180, Point3d(0, 0, 3), out1, out2), 0);
    EXPECT_TRUE(Near(line.End(), -200, 0)) << "`ARML` 0 counts as 200";
    EXPECT_DOUBLE_EQ(duct::flex::KDuctEngine().symbolLength, 200.0);
}

TEST_F(KRegenSetters, OnlyALineIsMoved)
{
    host::Line line(Point3d(), Point3d(1, 1, 0));
    EXPECT_EQ(KDuctCore_MoveBlockLine(line, Point3d(5, 5, 0), Point3d(9, 9, 0)), 0);
    EXPECT_TRUE(Near(line.Start(), 5, 5));
    EXPECT_TRUE(Near(line.End(), 9, 9));
    host::Circle circle(Point3d(1, 2, 0), host::Vector3d(0, 0, 1), 30);
    EXPECT_EQ(KDuctCore_MoveBlockLine(circle, Point3d(5, 5, 0), Point3d(9, 9, 0)), 0);
    EXPECT_TRUE(Near(circle.Center(), 1, 2));
}

}  // namespace
}  // namespace tarvo::testing
