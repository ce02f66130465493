// The single-line elbow, tee and cross symbols.
#include "tarvo/duct/symbols/elbow_tee_cross_symbols.h"

#include "symbol_block_fixture.h"

#include "kxcomn/data/layer_names.h"
#include "tarvo/duct/params/symbol_values.h"
#include "tarvo/duct/symbols/single_line_values.h"

namespace tarvo::testing {
namespace {

using Kind = DrawnEntity::Kind;

class ElbowTeeCrossSymbolsTest : public SymbolBlockTest {
protected:
    void DrawElbow(int whisker, double alpha, double beta)
    {
        m_end1 = m_end2 = {9, 9, 9};
        DrawInto([&](host::BlockRecord& block) {
            EXPECT_EQ(
                DuctCore_DrawElbowSymbol(block, 1, 0, whisker, alpha, beta, m_end1, m_end2), 0);
        });
    }
    host::Point3d m_end1, m_end2;
};

TEST_F(ElbowTeeCrossSymbolsTest, ElbowOfAQuarterTurnIsAnArcWithItsHiddenBand)
{
    DrawElbow(0, 0, 90);
    const auto visible = OnLayer(L"0");
    ASSERT_EQ(visible.size(), 1u);
    EXPECT_EQ(visible[0].kind, Kind::Arc);
    EXPECT_EQ(visible[0].props, Props::ByBlock);
    EXPECT_TRUE(Near(visible[0].a, 200, 200));
    EXPECT_NEAR(visible[0].radius, 200, 1e-9);
    EXPECT_NEAR(visible[0].startDeg, 180, 1e-9);
    EXPECT_NEAR(visible[0].endDeg, 270, 1e-9);

    const auto hidden = OnLayer(KXHIDE_LAYER);
    ASSERT_EQ(hidden.size(), 4u);
    EXPECT_EQ(hidden[0].kind, Kind::Arc);
    EXPECT_NEAR(hidden[0].radius, 150, 1e-9);
    EXPECT_EQ(hidden[1].kind, Kind::Arc);
    EXPECT_NEAR(hidden[1].radius, 250, 1e-9);
    EXPECT_TRUE(Joins(hidden[2], 50, 200, -50, 200));
    EXPECT_TRUE(Joins(hidden[3], 200, 50, 200, -50));
    for (const DrawnEntity& e : hidden)
        EXPECT_EQ(e.props, Props::ByLayer);

    const auto points = OnLayer(KXCONECT_LAYER);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(Near(points[0].a, 200, 0));
    EXPECT_TRUE(Near(points[1].a, 0, 200));
    EXPECT_TRUE(Near(m_end1, 200, 0));
    EXPECT_TRUE(Near(m_end2, 0, 200));
}

TEST_F(ElbowTeeCrossSymbolsTest, ElbowSideAndParallelLegsDrawStraightArms)
{
    struct Case {
        const char* what;
        int elbowSide;
        double alpha, beta;
        double end1X, end1Y, end2X, end2Y;
    };
    const Case cases[] = {
        {"elbow side set", 1, 0, 90, 200, 0, 0, 200},
        {"legs 180 apart", 0, 0, 180, 200, 0, -200, 0},
        {"legs 0 apart", 0, 90, 90, 0, 200, 0, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        DuctCore_SetElbowSide(c.elbowSide);
        DrawElbow(1, c.alpha, c.beta);
        const auto drawn = Drawn();
        EXPECT_EQ(CountKind(drawn, Kind::Arc), 0u);
        const auto visible = OnLayer(L"0");
        // Two arms and the two whiskers.
        ASSERT_EQ(visible.size(), 4u);
        EXPECT_TRUE(Joins(visible[0], c.end1X, c.end1Y, 0, 0));
        EXPECT_TRUE(Joins(visible[1], c.end2X, c.end2Y, 0, 0));
        EXPECT_EQ(visible[0].props, Props::ByBlock);
        EXPECT_EQ(visible[1].props, Props::ByBlock);
        EXPECT_NEAR(visible[2].a.DistanceTo(visible[2].b), 120, 1e-9);
        const auto hidden = OnLayer(KXHIDE_LAYER);
        ASSERT_EQ(hidden.size(), 6u);  // four bend lines, two end lines
        for (const DrawnEntity& e : hidden) {
            EXPECT_EQ(e.kind, Kind::Line);
            EXPECT_EQ(e.props, Props::ByLayer);
            EXPECT_GT(e.a.DistanceTo(e.b), 1.0);
        }
        EXPECT_NEAR(hidden[4].a.DistanceTo(hidden[4].b), 100, 1e-9);
        EXPECT_NEAR(hidden[5].a.DistanceTo(hidden[5].b), 100, 1e-9);
        EXPECT_TRUE(Near(m_end1, c.end1X, c.end1Y));
        EXPECT_TRUE(Near(m_end2, c.end2X, c.end2Y));
        EXPECT_EQ(OnLayer(KXCONECT_LAYER).size(), 2u);
    }
    // The quarter turn with the flag set keeps the end lines where the arcs would end.
    ASSERT_NO_FATAL_FAILURE(NewBlock());
    DuctCore_SetElbowSide(1);
    DrawElbow(0, 0, 90);
    const auto hidden = OnLayer(KXHIDE_LAYER);
    EXPECT_TRUE(HasLine(hidden, 50, 200, -50, 200));
    EXPECT_TRUE(HasLine(hidden, 200, 50, 200, -50));
    EXPECT_TRUE(HasLine(hidden, 50, 50, 200, 50));
}

TEST_F(ElbowTeeCrossSymbolsTest, CrossForkedOrDirect)
{
    struct Case {
        const char* what;
        int junctionShape;
        std::size_t lines, arcs;
    };
    const Case cases[] = {{"forked", kJunctionForked, 2, 2}, {"direct", kJunctionDirect, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        host::Point3d ends[4];
        DrawInto([&](host::BlockRecord& block) {
            EXPECT_EQ(DuctCore_DrawCrossSymbol(block, 1, c.junctionShape, 0, 0, 180, 90, 270,
                                               ends[0], ends[1], ends[2], ends[3]),
                      0);
        });
        const auto visible = OnLayer(L"0");
        EXPECT_EQ(CountKind(visible, Kind::Line), c.lines);
        EXPECT_EQ(CountKind(visible, Kind::Arc), c.arcs);
        for (const DrawnEntity& e : visible)
            EXPECT_EQ(e.props, Props::ByBlock);
        EXPECT_TRUE(HasLine(visible, 200, 0, 0, 0));
        EXPECT_TRUE(HasLine(visible, -200, 0, 0, 0));
        if (c.arcs != 0) {
            // Both arcs leave the first arm end: one about (200, 200), one about (200, -200).
            EXPECT_TRUE(Near(visible[2].a, 200, 200));
            EXPECT_TRUE(Near(visible[3].a, 200, -200));
        } else {
            EXPECT_TRUE(HasLine(visible, 0, 200, 0, 0));
            EXPECT_TRUE(HasLine(visible, 0, -200, 0, 0));
        }
        EXPECT_TRUE(Near(ends[2], 0, 200));
        EXPECT_TRUE(Near(ends[3], 0, -200));
        EXPECT_EQ(OnLayer(KXCONECT_LAYER).size(), 4u);
    }
}

TEST_F(ElbowTeeCrossSymbolsTest, CrossWhiskersAndALegNoArcReaches)
{
    host::Point3d ends[4];
    // The fourth leg runs back along the first: no arc joins them, it is an arm line.
    DrawInto([&](host::BlockRecord& block) {
        DuctCore_DrawCrossSymbol(block, 1, kJunctionForked, 1, 0, 90, 270, 180, ends[0], ends[1],
                                 ends[2], ends[3]);
    });
    const auto visible = OnLayer(L"0");
    EXPECT_EQ(CountKind(visible, Kind::Arc), 1u);
    EXPECT_TRUE(HasLine(visible, -200, 0, 0, 0));
    EXPECT_TRUE(HasLine(visible, -200, 60, -200, -60));  // whisker of the fourth leg
    EXPECT_TRUE(HasLine(visible, 200, 60, 200, -60));  // and of the first
    EXPECT_TRUE(Near(ends[3], -200, 0));
}

TEST_F(ElbowTeeCrossSymbolsTest, TeeArmsByJunctionShapeAndBranchStyle)
{
    struct Case {
        const char* what;
        int junctionShape, branchStyle;
        std::size_t lines, arcs;
    };
    const Case cases[] = {
        {"direct", kJunctionDirect, 0, 3, 0},
        {"forked from the first arm", kJunctionForked, 0, 2, 1},
        {"forked from the second arm", kJunctionForked, 1, 2, 1},
        {"forked from both", kJunctionForked, 2, 2, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NO_FATAL_FAILURE(NewBlock());
        host::Point3d e1, e2, e3;
        DrawInto([&](host::BlockRecord& block) {
            EXPECT_EQ(DuctCore_DrawTeeSymbol(block, 1, c.junctionShape, 1, 0, 180, 90, e1, e2, e3,
                                             c.branchStyle),
                      0);
        });
        const auto visible = OnLayer(L"0");
        EXPECT_EQ(CountKind(visible, Kind::Arc), c.arcs);
        // The arms and three whiskers.
        EXPECT_EQ(CountKind(visible, Kind::Line), c.lines + 3);
        EXPECT_TRUE(Near(e1, 200, 0));
        EXPECT_TRUE(Near(e2, -200, 0));
        EXPECT_TRUE(Near(e3, 0, 200));
        const auto points = OnLayer(KXCONECT_LAYER);
        ASSERT_EQ(points.size(), 3u);
        EXPECT_TRUE(Near(points[2].a, 0, 200));
        if (c.branchStyle == 1 && c.arcs == 1) {
            EXPECT_TRUE(Near(visible[2].a, -200, 200));
        }
    }
}

}  // namespace
}  // namespace tarvo::testing
