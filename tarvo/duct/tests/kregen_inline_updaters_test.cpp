// The flexible-duct inline updaters on blocks the tests fill: the route joint band in symbol and
// true size, the transition with an end offset, and the single-line vertical-duct mark, each
// keeping its ids when drawn again.
#include "tarvo/flexduct/kduct/kregen_inline_updaters.h"

#include "plan_drawer_fixture.h"

#include "tarvo/flexduct/kduct/kduct_state.h"

#include "host/db/block_record.h"
#include "host/db/open.h"

#include <cstddef>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Calls each inline updater on a block in a known state and compares the result entity by entity,
// along with the two end points it hands back. Some blocks start empty, to show which updaters
// create what they lack, and others hold more than is needed, to show what happens to the surplus.
// Ids are taken before a call and compared afterwards, which proves that entities were changed in
// place and neither replaced nor added. The indices in the checks follow the order in which the
// test added the entities.
class KRegenInline : public PlanDrawerTest {
protected:
    // Both ends start at a place no updater returns, so an end left unset fails its check, even
    // where the right answer is the origin.
    Point3d m_first{9, 9, 9};
    Point3d m_second{9, 9, 9};
};

TEST_F(KRegenInline, RouteJointBandIsThirtyLongAndTenOrTrueSizeWide)
{
    struct Row {
        const char* name;
        int trueSize;
        double directionDeg;
        int shownDiameter;
        double halfWidth;
        double turnDeg;  // the turn inside the block
    };
    // In symbol size the diameter of 300 has no effect and the half width is 5; in true size it is
    // half the shown diameter, 300 / 2 = 150 or 250 / 2 = 125.
    const std::vector<Row> rows{
        {"symbol size", 0, 0.0, 300, 5.0, 0.0},
        {"symbol size turned", 0, 90.0, 300, 5.0, 90.0},
        {"true size", 1, 0.0, 300, 150.0, 0.0},
        {"true size keeps the turn for the reference", 1, 90.0, 250, 125.0, 0.0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A fresh block for each row, because the row expects everything to be created from
        // nothing.
        NewBlock();
        duct::flex::KDuctEngine().shown.diameter = row.shownDiameter;
        int result = 1;
        DrawInto([&](host::BlockRecord& block) {
            result = KDuctCore_UpdateRouteJointBlockLines(block, row.trueSize, row.directionDeg,
                                                          m_first, m_second);
        });
        ASSERT_EQ(result, 0);
        const auto drawn = Drawn();
        ASSERT_EQ(drawn.size(), 10u);  // eight lines and two connection points created
        const bool turned = row.turnDeg != 0.0;
        // A point (x, y) of the unturned band, turned by a quarter when the row turns it.
        const auto at = [&](double x, double y) {
            // A quarter turn anticlockwise sends (x, y) to (-y, x): the seam bar's top (0, 5) goes
            // to (-5, 0), and the left end (-15, 0) to (0, -15).
            return turned ? Point3d(-y, x, 0) : Point3d(x, y, 0);
        };
        const double w = row.halfWidth;
        ExpectLine(drawn, 0, at(0, w), at(0, -w), L"0");    // seam bar
        ExpectLine(drawn, 1, at(-15, w), at(15, w), L"0");  // top
        ExpectLine(drawn, 2, at(-15, -w), at(15, -w), L"0");
        ExpectLine(drawn, 3, at(-15, 0), at(15, 0), L"0");  // axis
        for (std::size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(drawn[i].props, Props::ByBlock);
        }
        // The last four lines repeat the band's outline on the hide layer, in the order top,
        // bottom, left end, right end.
        ExpectLine(drawn, 4, at(-15, w), at(15, w), KXHIDE_LAYER);
        ExpectLine(drawn, 6, at(-15, w), at(-15, -w), KXHIDE_LAYER);
        EXPECT_EQ(drawn[7].lineWeight, host::LineWeight::W000);
        ExpectPoint(drawn, 8, at(-15, 0));
        ExpectPoint(drawn, 9, at(15, 0));
        // The returned ends are the connection points in block coordinates, so they turn together
        // with the lines.
        EXPECT_TRUE(Near(m_first, at(-15, 0)));
        EXPECT_TRUE(Near(m_second, at(15, 0)));
    }
}

TEST_F(KRegenInline, RouteJointParksSurplusAndKeepsIdsWhenDrawnAgain)
{
    // Ten lines at 0 to 9, two more than the band needs, then three points at 10 to 12 and the
    // line on the primary layer at 13.
    for (int i = 0; i < 10; ++i)
        AddLine({0, double(i), 0}, {50, double(i), 0});
    AddPoint({1, 1, 0});
    AddPoint({2, 2, 0});
    AddPoint({3, 3, 0});
    AddLine({7, 7, 0}, {8, 8, 0}, KXPRIMARY_LAYER);
    const host::ObjectIdList before = Ids();
    // After the first pass some lines are on the hide layer and others are parked. Each later pass
    // must find these again in their new places; if it missed one and created another, the ids
    // would differ.
    for (int pass = 0; pass < 50; ++pass) {
        DrawInto([&](host::BlockRecord& block) {
            ASSERT_EQ(KDuctCore_UpdateRouteJointBlockLines(block, 0, 30.0, m_first, m_second), 0);
        });
        ASSERT_EQ(Ids(), before) << "pass " << pass;
    }
    const auto drawn = Drawn();
    ExpectParkedLine(drawn, 8);
    ExpectParkedLine(drawn, 9);
    // A surplus point is not left where it was: it is moved to the origin on the shelter layer.
    ExpectPoint(drawn, 12, {0, 0, 0}, KXSHELTER_LAYER);  // the third connection point
    ExpectLine(drawn, 13, {7, 7, 0}, {8, 8, 0}, KXPRIMARY_LAYER);  // recover copy untouched
}

TEST_F(KRegenInline, TransitionOffsetMovesTheNarrowOrTheWideEnd)
{
    struct Row {
        const char* name;
        int shape;
        int type;
        double offset;
        Point3d wideTop, wideBottom, narrowTop, narrowBottom;
        Point3d diagonalFrom, diagonalTo;  // the first diagonal
    };
    // The wide end is 200 high at x = -100 and the narrow end 100 high at x = 100. An offset of 20
    // shifts one whole end: the narrow one from 50 and -50 to 70 and -30, or, for type 2 with
    // shape 0, the wide one to 120 and -80. The first diagonal runs from the wide middle to the
    // narrow top, except in type 1, where it runs from the narrow middle to the wide top.
    const std::vector<Row> rows{
        {"type 1 offset 20", 1, 1, 20.0, {-100, 100, 0}, {-100, -100, 0}, {100, 70, 0},
         {100, -30, 0}, {100, 20, 0}, {-100, 100, 0}},
        {"type 0 no offset", 1, 0, 0.0, {-100, 100, 0}, {-100, -100, 0}, {100, 50, 0},
         {100, -50, 0}, {-100, 0, 0}, {100, 50, 0}},
        {"type 2 shape 0 moves the wide end", 0, 2, 20.0, {-100, 120, 0}, {-100, -80, 0},
         {100, 50, 0}, {100, -50, 0}, {-100, 20, 0}, {100, 50, 0}},
        {"type 2 shape 1 moves the narrow end", 1, 2, 20.0, {-100, 100, 0}, {-100, -100, 0},
         {100, 70, 0}, {100, -30, 0}, {-100, 0, 0}, {100, 70, 0}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        NewBlock();
        // Seven plain lines, one hidden line and two points: the drawing uses six of the lines, so
        // one is left over to be parked.
        for (int i = 0; i < 7; ++i)
            AddLine({0, double(i), 0}, {50, double(i), 0});
        AddLine({1, 1, 0}, {2, 2, 0}, KXHIDE_LAYER);
        AddPoint({1, 1, 0});
        AddPoint({2, 2, 0});
        const host::ObjectIdList before = Ids();
        DrawInto([&](host::BlockRecord& block) {
            // The offset goes in by address, also in the row where it is zero.
            ASSERT_EQ(KDuctCore_UpdateSquareCircleBlockLines(block, row.shape, row.type, 0.0,
                                                             m_first, m_second, &row.offset),
                      0);
        });
        EXPECT_EQ(Ids(), before);  // nothing created
        const auto drawn = Drawn();
        ExpectLine(drawn, 0, row.wideTop, row.wideBottom, L"0");
        ExpectLine(drawn, 1, row.wideTop, row.narrowTop, L"0");
        ExpectLine(drawn, 3, row.narrowTop, row.narrowBottom, L"0");
        ExpectLine(drawn, 4, row.diagonalFrom, row.diagonalTo, L"0");
        ExpectParkedLine(drawn, 6);
        // This symbol has no hidden outline, so a line found on the hide layer is parked as well.
        ExpectParkedLine(drawn, 7, false);  // the hide-layer line
        // The ends follow the offset, since each is the middle of its side: for type 1 the narrow
        // middle is (70 - 30) / 2 = 20, so the end is (100, 20).
        const Point3d wideMiddle((row.wideTop.x + row.wideBottom.x) / 2,
                                 (row.wideTop.y + row.wideBottom.y) / 2, 0);
        const Point3d narrowMiddle((row.narrowTop.x + row.narrowBottom.x) / 2,
                                   (row.narrowTop.y + row.narrowBottom.y) / 2, 0);
        ExpectPoint(drawn, 8, wideMiddle);
        ExpectPoint(drawn, 9, narrowMiddle);
        EXPECT_TRUE(Near(m_first, wideMiddle));
        EXPECT_TRUE(Near(m_second, narrowMiddle));
    }
}

TEST_F(KRegenInline, RectangularStandMarkMovesFourSidesAndKeepsTheirLook)
{
    AddLine({0, 0, 0}, {1, 0, 0}, L"DUCT");
    AddLine({0, 0, 0}, {2, 0, 0}, KXHIDE_LAYER);
    for (int i = 0; i < 4; ++i)
        AddLine({0, double(i), 0}, {1, double(i), 0}, L"DUCT");
    DrawInto([](host::BlockRecord& block) { AddEllipse(block); });
    AddPoint({5, 5, 0});
    AddPoint({6, 6, 0});
    AddPoint({7, 7, 0});
    // Kept to compare the look afterwards, because only the geometry of the sides may change.
    const auto old = Drawn();
    const host::ObjectIdList before = Ids();
    DrawInto([&](host::BlockRecord& block) {
        ASSERT_EQ(KDuctCore_UpdateStandDuctMark(block, 1, 0, 90.0, m_first, m_second), 0);
    });
    EXPECT_EQ(Ids(), before);
    const auto drawn = Drawn();
    // The 200 square turned a quarter: TL (-100, 100) goes to (-100, -100).
    ExpectLine(drawn, 0, {-100, -100, 0}, {-100, 100, 0}, L"DUCT");
    ExpectLine(drawn, 1, {0, 0, 0}, {2, 0, 0}, KXHIDE_LAYER);  // hide layer untouched
    // The left side ran from (-100, 100) to (-100, -100); turned a quarter it runs from (-100,
    // -100) to (100, -100).
    ExpectLine(drawn, 2, {-100, -100, 0}, {100, -100, 0}, L"DUCT");
    ExpectLine(drawn, 5, {0, 3, 0}, {1, 3, 0}, L"DUCT");  // the fifth side line is left
    EXPECT_EQ(drawn[0].props, old[0].props);
    EXPECT_EQ(drawn[0].lineWeight, old[0].lineWeight);
    EXPECT_EQ(drawn[6].kind, DrawnEntity::Kind::Ellipse);
    // The ellipse has no part in the rectangular mark, so it is moved to the shelter layer rather
    // than erased, which keeps the ids unchanged.
    EXPECT_TRUE(host::EqualCaseless(drawn[6].layer, KXSHELTER_LAYER));
    // The duct is seen end on, so both connections fall on the centre; a third point keeps its
    // place.
    ExpectPoint(drawn, 7, {0, 0, 0});
    ExpectPoint(drawn, 8, {0, 0, 0});
    ExpectPoint(drawn, 9, {7, 7, 0});
    EXPECT_TRUE(Near(m_first, {0, 0, 0}));
    EXPECT_TRUE(Near(m_second, {0, 0, 0}));
}

TEST_F(KRegenInline, RoundStandMarkSetsTheFirstCircleOnlyAndCreatesNothing)
{
    // The circle on the hide layer comes first on purpose: the updater must pass over it and
    // resize the next one.
    AddCircle(10.0, KXHIDE_LAYER);
    AddCircle(20.0, L"DUCT");
    AddCircle(30.0, L"DUCT");
    DrawInto([&](host::BlockRecord& block) {
        ASSERT_EQ(KDuctCore_UpdateStandDuctMark(block, 0, 0, 45.0, m_first, m_second), 0);
    });
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 3u);
    EXPECT_DOUBLE_EQ(drawn[0].radius, 10.0);
    EXPECT_DOUBLE_EQ(drawn[1].radius, 80.0);
    EXPECT_TRUE(Near(drawn[1].a, {0, 0, 0}));
    // Only one circle is drawn to size, and a second one outside the hide layer is neither resized
    // nor removed.
    EXPECT_DOUBLE_EQ(drawn[2].radius, 30.0);

    NewBlock();
    DrawInto([&](host::BlockRecord& block) {
        ASSERT_EQ(KDuctCore_UpdateStandDuctMark(block, 0, 0, 0.0, m_first, m_second), 0);
    });
    // Unlike the route joint, this updater leaves an empty block empty and still returns 0.
    EXPECT_TRUE(Drawn().empty());
}

}  // namespace
}  // namespace tarvo::testing
