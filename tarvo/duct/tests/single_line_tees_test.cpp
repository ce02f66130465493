// The single-line tee and cross symbols and the gap analysis of a tee.
#include "tarvo/duct/symbols/single_line_tees.h"

#include "symbol_block_fixture.h"

#include "tarvo/duct/state/duct_palette_state.h"

namespace tarvo::testing {
namespace {

using Kind = DrawnEntity::Kind;

// Draws single-line symbols into the fixture's block. The two arrays are filled by the tee drawer
// and kept for the test to read.
class SingleLineTeesTest : public SymbolBlockTest {
protected:
    // Draws the tee at the origin and checks that everything drawn is ByBlock.
    void DrawTee(int& teeType, double a1, double a2, double a3, int swapFlag = 0)
    {
        DrawInto([&](host::BlockRecord& block) {
            // teeType goes in by reference and may come back changed, so the caller has to pass a
            // variable and set it again before another drawing.
            EXPECT_EQ(DuctCore_DrawSingleLineTee(block, {}, m_ends, m_points, teeType, a1, a2, a3,
                                                 swapFlag),
                      0);
        });
        for (const DrawnEntity& e : Drawn())
            EXPECT_EQ(e.props, Props::ByBlock);
    }
    host::Point3d m_ends[3];
    host::Point3d m_points[3];
};

TEST_F(SingleLineTeesTest, GapAnalysisFindsTheRunAndTheCorner)
{
    struct Case {
        const char* what;
        double a1, a2, a3;
        int swapFlag, teeTypeIn;
        int cornerCase, teeType;
    };
    // Two arms 180 degrees apart make a run, and the tee type then names the pair: 1 for 1-2, 2
    // for 2-3, 3 for 3-1. In the fifth row 45, 135 and 270 leave gaps of 90, 135 and 135, so there
    // is no run, and the arm with equal gaps on both sides is the trunk. Type 2 then has a second
    // meaning, told apart by corner cases 4 to 6.
    const Case cases[] = {
        {"run 1-2, branch square: curves from arm 1", 0, 180, 90, 0, 2, 3, 1},
        {"the same with the swap flag: from arm 2", 0, 180, 90, 1, 2, 2, 1},
        {"run 2-3, branch leaning to arm 2", 30, 0, 180, 0, 1, 1, 2},
        {"run 3-1, branch leaning to arm 3", 0, 225, 180, 0, 1, 2, 3},
        {"no run, arm 3 the trunk", 45, 135, 270, 0, 2, 4, 2},
        {"no run, arm 1 the trunk", 270, 45, 135, 0, 2, 5, 2},
        {"no run, arm 2 the trunk", 45, 270, 135, 0, 2, 6, 2},
        {"two arms in one direction", 0, 360, 90, 0, 3, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        host::Point3d points[3];
        // -1 is none of the expected corner cases, so the 0 of the last row, where directions 0
        // and 360 coincide, must have been written; the type passed in stays 3 there.
        int cornerCase = -1;
        int teeType = c.teeTypeIn;
        // The centre lies off the origin, so the distance of 200 below holds only for points laid
        // out from the centre.
        DuctCore_GetArmGapAngles({10, 0, 0}, c.a1, c.a2, c.a3, c.swapFlag, points, cornerCase,
                                 teeType);
        EXPECT_EQ(cornerCase, c.cornerCase);
        EXPECT_EQ(teeType, c.teeType);
        EXPECT_NEAR(points[0].DistanceTo({10, 0, 0}), 200, 1e-9);
        EXPECT_NEAR(points[2].DistanceTo({10, 0, 0}), 200, 1e-9);
    }
}

TEST_F(SingleLineTeesTest, TeeTypeAndTheInterruptOptionChooseArcsOrPlainArms)
{
    struct Case {
        const char* what;
        bool interrupt;
        int teeType;
        std::size_t lines, arcs;
    };
    // Three arms give three lines, or two lines and an arc in place of the branch. Of the types
    // tried, 1 and 2 are curved with the option off, and only 1 with it on.
    const Case cases[] = {
        {"t 0, option off", false, 0, 3, 0},  {"t 1, option off", false, 1, 2, 1},
        {"t 2, option off", false, 2, 2, 1},  {"t 0, option on", true, 0, 3, 0},
        {"t 1, option on", true, 1, 2, 1},    {"t 2, option on", true, 2, 3, 0},
        {"t 3, option on", true, 3, 3, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        // Shared state: set in each row so that none depends on the row before.
        tarvo::duct::DuctOptions().teeInterrupt = c.interrupt;
        int teeType = c.teeType;
        DrawTee(teeType, 0, 180, 90);
        const auto drawn = Drawn();
        EXPECT_EQ(CountKind(drawn, Kind::Line), c.lines);
        EXPECT_EQ(CountKind(drawn, Kind::Arc), c.arcs);
        EXPECT_TRUE(Near(m_ends[2], 0, 200));
        if (c.arcs == 1) {
            // The branch curves off the first arm: about (200, 200) from (200, 0) to (0, 200).
            const auto arc = std::find_if(drawn.begin(), drawn.end(),
                                          [](const DrawnEntity& e) { return e.kind == Kind::Arc; });
            EXPECT_TRUE(Near(arc->a, 200, 200));
            EXPECT_NEAR(arc->radius, 200, 1e-9);
            // This holds for a type 2 passed in as well: arms 1 and 2 form the run, so 1 is
            // written back.
            EXPECT_EQ(teeType, 1);
        }
    }
}

TEST_F(SingleLineTeesTest, YTeeCurvesBothForksIntoTheTrunk)
{
    int teeType = 2;
    // Arm 1 at 270 is the trunk, 135 degrees from each fork. Each fork becomes an arc and no
    // straight line remains.
    DrawTee(teeType, 270, 45, 135);
    const auto drawn = Drawn();
    EXPECT_EQ(CountKind(drawn, Kind::Line), 0u);
    EXPECT_EQ(CountKind(drawn, Kind::Arc), 2u);
    for (const DrawnEntity& e : drawn)
        EXPECT_GT(e.radius, 1.0);

    // The arm routine knows only the one-arc cases.
    ASSERT_NO_FATAL_FAILURE(NewBlock());
    teeType = 2;
    DrawInto([&](host::BlockRecord& block) {
        EXPECT_EQ(DuctCore_DrawSingleLineTeeArms(block, {}, m_ends, m_points, teeType, 270, 45, 135),
                  0);
    });
    // Nothing is drawn for the fork, yet the call returns 0 and fills in the arm ends.
    EXPECT_TRUE(Drawn().empty());
    EXPECT_TRUE(Near(m_ends[0], 0, -200));
}

TEST_F(SingleLineTeesTest, CurvedTeeTakesItsArcFromTheComparedArm)
{
    struct Case {
        const char* what;
        double compareDeg;
        double centreX, centreY;
    };
    // The arc's centre is the sum of the two arm ends it joins: (-200, 0) and (0, 200) for arm 2,
    // (200, 0) and (0, 200) for arm 1. Comparing with arm 1's own direction, 0, chooses arm 1.
    const Case cases[] = {{"from arm 2", 45, -200, 200}, {"from arm 1", 0, 200, 200}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        host::Point3d points[3];
        DrawInto([&](host::BlockRecord& block) {
            DuctCore_DrawSingleLineCurvedTee(block, {}, 0, 180, 90, c.compareDeg, points);
        });
        const auto drawn = Drawn();
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_EQ(drawn[2].kind, Kind::Arc);
        EXPECT_TRUE(Near(drawn[2].a, c.centreX, c.centreY));
        EXPECT_TRUE(Near(points[2], 0, 200));
        for (const DrawnEntity& e : drawn)
            EXPECT_EQ(e.props, Props::ByBlock);
    }
}

TEST_F(SingleLineTeesTest, CrossWithAndWithoutCurves)
{
    struct Case {
        const char* what;
        int curve;
        double a3, a4;
        std::size_t lines, arcs;
    };
    // A row's counts add up to 4, one entity for each arm. In the last row arm 4 at 180 lies
    // opposite arm 1, so there is no corner to round between them and one arc fewer is drawn.
    const Case cases[] = {
        {"no curve", 0, 90, 270, 4, 0},
        {"curved", 1, 90, 270, 2, 2},
        {"curved, arm 4 against arm 1", 1, 90, 180, 3, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        host::Point3d ends[4], points[4];
        DrawInto([&](host::BlockRecord& block) {
            EXPECT_EQ(DuctCore_DrawSingleLineCross(block, {}, ends, points, c.curve, 0, 180, c.a3,
                                                   c.a4),
                      0);
        });
        const auto drawn = Drawn();
        EXPECT_EQ(CountKind(drawn, Kind::Line), c.lines);
        EXPECT_EQ(CountKind(drawn, Kind::Arc), c.arcs);
        for (const DrawnEntity& e : drawn)
            EXPECT_EQ(e.props, Props::ByBlock);
        EXPECT_TRUE(Near(ends[0], 200, 0));
        EXPECT_TRUE(Near(points[2], 0, 200));
    }
}

}  // namespace
}  // namespace tarvo::testing
