// Chamfers and fillets of corners between lines, segments and arcs.
#include "ductform/geom/kernel.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using kxcomn::esg::Arcs;
using kxcomn::esg::Line;
using kxcomn::esg::Point;

// Each axis is checked on its own and without stopping the test, so a wrong corner reports both
// coordinates, and the tolerance bounds each axis, not the distance.
void ExpectCornerPoint(Point actual, double x, double y, double tolerance = 1e-6)
{
    EXPECT_NEAR(actual.x, x, tolerance);
    EXPECT_NEAR(actual.y, y, tolerance);
}

TEST(ShapeKernelCorners, ChamferOfTwoLinesOnThePicksSide)
{
    struct Case {
        const char* what;
        Point pick;
        Point cutStart, cutEnd, trimmedA, trimmedB;
    };
    // The lines meet at the origin and the pick chooses one of the quarters around it. For pick
    // (-3, 3) the cut runs from (-2, 0) to (0, 2), and line a keeps its half toward (-10, 0).
    const Case cases[] = {
        {"the quarter of both lines' ends", {3, 3}, {2, 0}, {0, 2}, {10, 0}, {0, 10}},
        {"the quarter behind the first line's start", {-3, 3}, {-2, 0}, {0, 2}, {-10, 0}, {0, 10}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Line a{{-10, 0}, {10, 0}}, b{{0, 0}, {0, 10}}, cut{}, ta{}, tb{};
        Point pick = c.pick;
        ASSERT_EQ(Esg_chamfer_l2l(&pick, &a, &b, 2.0, &cut, &ta, &tb), 0);
        ExpectCornerPoint(cut.start, c.cutStart.x, c.cutStart.y);
        ExpectCornerPoint(cut.end, c.cutEnd.x, c.cutEnd.y);
        // A trimmed line starts at the cut and ends at its far end on the pick's side, so a's
        // direction turns round in the second case.
        ExpectCornerPoint(ta.start, c.cutStart.x, c.cutStart.y);
        ExpectCornerPoint(ta.end, c.trimmedA.x, c.trimmedA.y);
        ExpectCornerPoint(tb.start, c.cutEnd.x, c.cutEnd.y);
        ExpectCornerPoint(tb.end, c.trimmedB.x, c.trimmedB.y);
    }
    // Lines at y = 0 and y = 1 have no corner to cut. Only a non-zero result is required, not a
    // particular code.
    Line a{{0, 0}, {10, 0}}, parallel{{0, 1}, {10, 1}}, cut{}, ta{}, tb{};
    Point pick{3, 3};
    EXPECT_NE(Esg_chamfer_l2l(&pick, &a, &parallel, 2.0, &cut, &ta, &tb), 0);
    EXPECT_NE(Esg_chamfer_l2l(&pick, &a, &a, 0.0, &cut, &ta, &tb), 0);
}

TEST(ShapeKernelCorners, ChamferOfTwoSegmentsFindsItsOwnCorner)
{
    // The corner is a's start but b's end. Both trimmed segments still run away from the cut, so
    // tb ends at b's own start (0, 10).
    Line a{{0, 0}, {10, 0}}, b{{0, 10}, {0, 0}}, cut{}, ta{}, tb{};
    ASSERT_EQ(Esg_chamfer_i2i(&a, &b, 2.0, &cut, &ta, &tb), 0);
    ExpectCornerPoint(cut.start, 2, 0);
    ExpectCornerPoint(cut.end, 0, 2);
    ExpectCornerPoint(ta.end, 10, 0);
    ExpectCornerPoint(tb.end, 0, 10);
    // The carriers would meet at (20, 0), which lies on neither segment.
    Line apart{{20, 5}, {20, 10}};
    EXPECT_EQ(Esg_chamfer_i2i(&a, &apart, 2.0, &cut, &ta, &tb), 1);
}

// A segment along y = 50 ending on an arc of radius 100 from 30 to 90 degrees, at the arc's
// start (86.6, 50): the corner lies above the segment, inside the circle.
Line CornerSegment()
{
    return {{0, 50}, {100 * std::cos(M_PI / 6), 50}};
}

TEST(ShapeKernelCorners, FilletOfASegmentAndAnArc)
{
    Line segment = CornerSegment(), trimmed{};
    Arcs arc{{0, 0}, 100, 30, 90}, fillet{}, arcTrimmed{};
    ASSERT_EQ(Esg_fillet_i2a(&segment, &arc, 5.0, &fillet, &trimmed, &arcTrimmed), 0);
    // Centre 5 above the segment and 95 from the arc's centre (an inside fillet).
    const double cx = std::sqrt(95.0 * 95.0 - 55.0 * 55.0);
    // cx is sqrt(6000), about 77.46.
    ExpectCornerPoint(fillet.center, cx, 55.0);
    EXPECT_EQ(fillet.radius, 5.0);
    // Touching circles meet on the line through their centres, so the fillet centre's direction,
    // about 35.38 degrees, is also that of the touch point.
    const double touchDeg = std::atan2(55.0, cx) * 180 / M_PI;
    // 270 points straight down to the touch point on the segment; from there the fillet turns
    // through 360 to about 35.38.
    EXPECT_NEAR(fillet.startAngle, 270.0, 1e-6);
    EXPECT_NEAR(fillet.endAngle, touchDeg, 1e-6);
    ExpectCornerPoint(trimmed.start, 0, 50);
    ExpectCornerPoint(trimmed.end, cx, 50);
    EXPECT_NEAR(arcTrimmed.startAngle, touchDeg, 1e-6);
    EXPECT_EQ(arcTrimmed.endAngle, 90.0);

    // The pick lies above the line and about 95.4 from the arc's centre, so it names the same
    // inside corner as the segment call.
    Point pick{80, 52};
    Line line = CornerSegment();
    ASSERT_EQ(Esg_fillet_l2a(&pick, &line, &arc, 5.0, &fillet, &trimmed, &arcTrimmed), 0);
    ExpectCornerPoint(fillet.center, cx, 55.0);
    // An inside fillet of radius 100 would need its centre on the arc's centre and also 100 above
    // the line.
    EXPECT_EQ(Esg_fillet_l2a(&pick, &line, &arc, 100.0, &fillet, &trimmed, &arcTrimmed), 1);
}

TEST(ShapeKernelCorners, ChamferOfASegmentAndAnArc)
{
    Line segment = CornerSegment(), cut{}, trimmed{};
    Arcs arc{{0, 0}, 100, 30, 90}, arcTrimmed{};
    ASSERT_EQ(Esg_chamfer_i2a(&segment, &arc, 5.0, &cut, &trimmed, &arcTrimmed), 0);
    const double cornerX = 100 * std::cos(M_PI / 6);
    // 5 back along the segment, and an arc length of 5 up the arc.
    ExpectCornerPoint(cut.start, cornerX - 5.0, 50.0);
    // An arc length of 5 on radius 100 is about 2.865 degrees, so the cut ends near 32.865.
    const double cutDeg = 30.0 + 5.0 / (2 * M_PI * 100) * 360.0;
    ExpectCornerPoint(cut.end, 100 * std::cos(cutDeg * M_PI / 180),
                      100 * std::sin(cutDeg * M_PI / 180));
    // Here the trimmed segment starts at the cut, while the fillet above keeps the segment's own
    // direction.
    ExpectCornerPoint(trimmed.start, cornerX - 5.0, 50.0);
    ExpectCornerPoint(trimmed.end, 0, 50);
    EXPECT_NEAR(arcTrimmed.startAngle, cutDeg, 1e-6);
    EXPECT_EQ(arcTrimmed.endAngle, 90.0);
    Line apart{{0, 0}, {10, 0}};
    EXPECT_EQ(Esg_chamfer_i2a(&apart, &arc, 5.0, &cut, &trimmed, &arcTrimmed), 1);
}

}  // namespace
