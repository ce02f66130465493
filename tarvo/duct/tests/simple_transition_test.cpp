// The transition refit on each kind of block: nothing created, hide-layer lines and surplus
// parked, drawn twice without a change.
#include "tarvo/duct/plan/simple_transition.h"

#include "plan_drawer_fixture.h"

#include <cstddef>

namespace tarvo::testing {
namespace {

using host::Point3d;

class SimpleTransition : public PlanDrawerTest {
protected:
    // The drawer takes side before kind, the reverse of this helper's order, and the direction is
    // fixed at 0. A null offset means that none is given.
    int Draw(int kind, const double* offset = nullptr, int side = 0)
    {
        int result = 1;
        DrawInto([&](host::BlockRecord& block) {
            result = DuctCore_RefitSimpleTransition(block, side, kind, 0.0, m_first, m_second,
                                                    offset);
        });
        return result;
    }
    // Eight drawing lines, two of them surplus, and two connection points.
    void FillEightLines()
    {
        // Six are used, four for the outline and two for the diagonals, so the last two are left
        // over.
        for (int i = 0; i < 8; ++i)
            AddLine({0, 10.0 * i, 0}, {100, 10.0 * i, 0}, L"0");
        AddPoint({1, 1, 0}, KXCONECT_LAYER);
        AddPoint({2, 2, 0}, KXCONECT_LAYER);
    }
    Point3d m_first, m_second;
};

TEST_F(SimpleTransition, EachBlockIsRefittedWithoutCreatingAnything)
{
    RunRows({
        {PlanFixture::Empty, 0, [](const auto&) {}},
        {PlanFixture::LinesArcPoints, 10,
         [](const auto& d) {
             // The wide end is 200 at x = -100, the narrow end 100 at x = 100. Five lines cover
             // the outline and one diagonal; the second diagonal is left out, not created.
             ExpectLine(d, 0, {-100, 100, 0}, {-100, -100, 0}, L"0");
             ExpectLine(d, 1, {-100, 100, 0}, {100, 50, 0}, L"0");
             ExpectLine(d, 2, {-100, -100, 0}, {100, -50, 0}, L"0");
             ExpectLine(d, 3, {100, 50, 0}, {100, -50, 0}, L"0");
             ExpectLine(d, 4, {-100, 0, 0}, {100, 50, 0}, L"0");
             EXPECT_EQ(d[4].props, Props::ByBlock);
             ExpectPoint(d, 6, {-100, 0, 0});
             ExpectPoint(d, 7, {100, 0, 0});
             ExpectPoint(d, 8, {14, 3, 0});  // further connection points keep their places
         }},
        {PlanFixture::ParkedAndHidden, 4,
         [](const auto& d) {
             // The two parked lines become the first outline lines and stay on their layer; the
             // hide-layer line between them is passed over and parked instead.
             ExpectLine(d, 0, {-100, 100, 0}, {-100, -100, 0}, KXSHELTER_LAYER);
             ExpectParkedLine(d, 1, false);  // the hide-layer line, weight kept
             ExpectLine(d, 3, {-100, 100, 0}, {100, 50, 0}, KXSHELTER_LAYER);
         }},
        {PlanFixture::ForeignSymbol, 3,
         [](const auto& d) {
             EXPECT_EQ(d[0].kind, DrawnEntity::Kind::Circle);
             // With one line and one point, only the wide end and its connection point are drawn.
             ExpectLine(d, 1, {-100, 100, 0}, {-100, -100, 0}, L"DUCT");
             ExpectPoint(d, 2, {-100, 0, 0});
         }},
    },
            [&] { return Draw(0); },
            [&] {
                EXPECT_TRUE(Near(m_first, {-100, 0, 0}));
                EXPECT_TRUE(Near(m_second, {100, 0, 0}));
            });
}

TEST_F(SimpleTransition, SurplusLinesAreParkedAndKindOneTurnsTheDiagonals)
{
    FillEightLines();
    ASSERT_EQ(Draw(1), 0);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 10u);
    // Kind 0 runs the diagonals from the middle of the wide end to the narrow corners; kind 1 runs
    // them from the middle of the narrow end to the wide corners.
    ExpectLine(drawn, 4, {100, 0, 0}, {-100, 100, 0}, L"0");
    ExpectLine(drawn, 5, {100, 0, 0}, {-100, -100, 0}, L"0");
    ExpectParkedLine(drawn, 6);
    ExpectParkedLine(drawn, 7);
}

TEST_F(SimpleTransition, AnUnknownKindCollapsesTheOutlineAndLeavesTheDiagonals)
{
    FillEightLines();
    // Kind 0 first gives the diagonals known places, which kind 4 must then leave as they are.
    ASSERT_EQ(Draw(0), 0);
    ASSERT_EQ(Draw(4), 0);
    const auto drawn = Drawn();
    for (std::size_t i = 0; i < 4; ++i)
        ExpectLine(drawn, i, {-100, 0, 0}, {-100, 0, 0}, L"0");
    ExpectLine(drawn, 4, {-100, 0, 0}, {100, 50, 0}, L"0");  // as kind 0 left them
    ExpectLine(drawn, 5, {-100, 0, 0}, {100, -50, 0}, L"0");
    ExpectParkedLine(drawn, 6);
    // Both connection points fall together with the collapsed outline at the middle of the wide
    // end.
    ExpectPoint(drawn, 8, {-100, 0, 0});
    ExpectPoint(drawn, 9, {-100, 0, 0});
}

TEST_F(SimpleTransition, TheOffsetMovesTheWideEndOfKindTwoWithTheSideFlagClear)
{
    FillEightLines();
    const double offset = 30.0;
    ASSERT_EQ(Draw(2, &offset, 0), 0);
    const auto drawn = Drawn();
    // Both wide corners move by 30, from 100 to 130 and from -100 to -70, and the first connection
    // point goes with them; the narrow end stays.
    ExpectLine(drawn, 0, {-100, 130, 0}, {-100, -70, 0}, L"0");
    ExpectLine(drawn, 3, {100, 50, 0}, {100, -50, 0}, L"0");
    EXPECT_TRUE(Near(m_first, {-100, 30, 0}));
    EXPECT_TRUE(Near(m_second, {100, 0, 0}));
}

}  // namespace
}  // namespace tarvo::testing
