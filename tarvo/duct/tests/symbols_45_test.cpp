// Single-line 45-degree elbow and tee symbols.
#include "symbol_block_fixture.h"

#include "tarvo/duct/symbols/symbols_45.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using host::Point3d;

using Symbols45 = SymbolBlockTest;

// Each case turns the mark by 0 and runs the leg along +y, so the rectangle stays upright.
TEST_F(Symbols45, TheRectangularElbowSplitsOneSideAndPicksItsPointsBySwingAndUpDown)
{
    struct Case {
        const char* name;
        int upDown, swingNo;
        double arm1Deg, arm2Deg;
        // The left side is split when exactly one of upDown and swingNo is set, otherwise the
        // right. The same choice fixes the leg: with a left split it starts at O and the other
        // point lies on the edge at (50, 0); with a right split it starts at the edge (0, 100) and
        // the other point is O. A swing exchanges the two arm angles and with them the two output
        // points.
        bool splitLeft;
        Point3d legStart, first, second;
    };
    const Case cases[] = {
        {"up, no swing: left split, leg from O", 1, 0, 90, 0, true, {0, 0, 0}, {0, 200, 0}, {50, 0, 0}},
        {"down, no swing: right split, leg from the edge", 0, 0, 90, 0, false, {0, 100, 0}, {0, 200, 0}, {0, 0, 0}},
        {"up, swing: right split, leg from the edge", 1, 1, 0, 90, false, {0, 100, 0}, {0, 0, 0}, {0, 200, 0}},
        {"down, swing: left split, leg from O", 0, 1, 0, 90, true, {0, 0, 0}, {50, 0, 0}, {0, 200, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Point3d first, second;
        const auto drawn = DrawBlock(
            [&](host::BlockRecord& r) {
                EXPECT_EQ(DuctCore_Draw45Symbol(r, 1, 0, 0, c.upDown, c.swingNo, c.arm1Deg,
                                                c.arm2Deg, first, second),
                          0);
            });
        // The split side is drawn from y = 100 only to 50, while the opposite side runs the full
        // height from 100 to -100.
        const double split = c.splitLeft ? -50.0 : 50.0;
        EXPECT_TRUE(HasLine(drawn, {split, 100, 0}, {split, 50, 0}));
        EXPECT_TRUE(HasLine(drawn, {-split, 100, 0}, {-split, -100, 0}));
        EXPECT_TRUE(HasLine(drawn, {-50, 100, 0}, {50, 100, 0}));
        EXPECT_TRUE(HasLine(drawn, c.legStart, {0, 200, 0}));
        EXPECT_TRUE(Near(first, c.first));
        EXPECT_TRUE(Near(second, c.second));
        // The connection points are drawn in the order of the outputs, so the first one must match
        // first.
        const auto points = OfKind(drawn, DrawnEntity::Kind::Point);
        ASSERT_EQ(points.size(), 2u);
        EXPECT_TRUE(Near(points[0].a, c.first));
    }
}

TEST_F(Symbols45, TheRoundElbowIsAHalfEllipseAboutTheOtherArm)
{
    Point3d first, second;
    const auto up = DrawBlock([&](host::BlockRecord& r) {
        (void)DuctCore_Draw45Symbol(r, 0, 0, 0, 1, 0, 90.0, 0.0, first, second);
    });
    auto arcs = OfKind(up, DrawnEntity::Kind::Ellipse);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].startDeg, 150.0, 1e-6);
    // From 150 round to 30: the end moves a full turn up.
    EXPECT_NEAR(arcs[0].endDeg, 390.0, 1e-6);
    // Facing up, the leg starts at the centre of the ellipse and runs out to 200.
    EXPECT_TRUE(HasLine(up, {0, 0, 0}, {0, 200, 0}));
    // E(0) has its long axis along 90: the arm along 0 leaves it at the minor radius 40.
    EXPECT_TRUE(Near(first, {0, 200, 0}));
    EXPECT_TRUE(Near(second, {40, 0, 0}));

    const auto down = DrawBlock(
        [&](host::BlockRecord& r) {
            (void)DuctCore_Draw45Symbol(r, 0, 0, 0, 0, 0, 90.0, 0.0, first, second);
        });
    arcs = OfKind(down, DrawnEntity::Kind::Ellipse);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_NEAR(arcs[0].startDeg, 330.0, 1e-6);
    // Facing down, the leg starts on the ellipse, at its long radius of 80 along 90 degrees.
    EXPECT_TRUE(HasLine(down, {0, 80, 0}, {0, 200, 0}));
    // The outputs change places compared with the upward elbow: the leg end at (0, 200) is now the
    // second point and the first is the origin.
    EXPECT_TRUE(Near(first, Point3d()));
    EXPECT_TRUE(Near(second, {0, 200, 0}));
}

TEST_F(Symbols45, TheRoundTeeOpensItsEllipseTowardTheThirdArm)
{
    Point3d first, second, third;
    const auto plain = DrawBlock([&](host::BlockRecord& r) {
        EXPECT_EQ(DuctCore_Draw45TeeSymbol(r, 0, 0, 0, 0, 0, 0.0, 180.0, 90.0, first, second,
                                           third),
                  0);
    });
    // E(90) lies along x: the run arms start on it at 80, the third arm at O.
    EXPECT_TRUE(HasLine(plain, {80, 0, 0}, {200, 0, 0}));
    EXPECT_TRUE(HasLine(plain, {-80, 0, 0}, {-200, 0, 0}));
    EXPECT_TRUE(HasLine(plain, {0, 0, 0}, {0, 200, 0}));
    EXPECT_EQ(OfKind(plain, DrawnEntity::Kind::Ellipse).size(), 1u);
    EXPECT_TRUE(Near(first, {200, 0, 0}));
    EXPECT_TRUE(Near(second, {-200, 0, 0}));
    EXPECT_TRUE(Near(third, {0, 200, 0}));

    const auto up = DrawBlock(
        [&](host::BlockRecord& r) {
            (void)DuctCore_Draw45TeeSymbol(r, 0, 0, 0, 1, 0, 0.0, 180.0, 90.0, first, second,
                                           third);
        });
    // Upward the roles turn round: the third arm starts on the ellipse at its short radius of 40,
    // and the run arms start at O.
    EXPECT_TRUE(HasLine(up, {0, 40, 0}, {0, 200, 0}));
    EXPECT_TRUE(HasLine(up, {0, 0, 0}, {200, 0, 0}));
    const auto arcs = OfKind(up, DrawnEntity::Kind::Ellipse);
    // The ellipse is drawn as two arcs, 30 to 150 and 210 to 330. The gaps of 60 degrees about 0
    // and 180 let the run arms through.
    ASSERT_EQ(arcs.size(), 2u);
    // G = 210, H = 330 stay in order; F = 150, K = 30 are exchanged.
    EXPECT_NEAR(arcs[0].startDeg, 210.0, 1e-6);
    EXPECT_NEAR(arcs[0].endDeg, 330.0, 1e-6);
    EXPECT_NEAR(arcs[1].startDeg, 30.0, 1e-6);
    EXPECT_NEAR(arcs[1].endDeg, 150.0, 1e-6);
}

TEST_F(Symbols45, TheRectangularTeeAndTheSwungRoundTeeKeepTheirPointsAtTheOrigin)
{
    // The points start at (1, 1), so finding them at the origin shows that the call wrote them.
    Point3d first(1, 1, 0), second(1, 1, 0), third(1, 1, 0);
    const auto rect = DrawBlock([&](host::BlockRecord& r) {
        (void)DuctCore_Draw45TeeSymbol(r, 1, 0, 0, 1, 0, 0.0, 180.0, 90.0, first, second, third);
    });
    // Three entities in all and three of them points: the rectangular tee draws no line and no
    // outline.
    EXPECT_EQ(rect.size(), 3u);
    EXPECT_EQ(OfKind(rect, DrawnEntity::Kind::Point).size(), 3u);
    EXPECT_TRUE(Near(first, Point3d()) && Near(second, Point3d()) && Near(third, Point3d()));

    const auto swung = DrawBlock(
        [&](host::BlockRecord& r) {
            (void)DuctCore_Draw45TeeSymbol(r, 0, 0, 0, 0, 1, 30.0, 150.0, 270.0, first, second,
                                           third);
        });
    const auto lines = OfKind(swung, DrawnEntity::Kind::Line);
    ASSERT_EQ(lines.size(), 3u);
    // The three lines share the end (200, 0) although the arm angles are 30, 150 and 270.
    for (const auto& line : lines)
        EXPECT_TRUE(Near(line.b, {200, 0, 0}));
    for (const auto& point : OfKind(swung, DrawnEntity::Kind::Point))
        EXPECT_TRUE(Near(point.a, Point3d()));
    EXPECT_TRUE(OfKind(swung, DrawnEntity::Kind::Ellipse).empty());
}

}  // namespace
}  // namespace tarvo::testing
