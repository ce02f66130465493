// The route joint drawer on each kind of block: the band completed, surplus parked, drawn twice
// without a change of ids.
#include "tarvo/duct/plan/simple_route_joint.h"

#include "plan_drawer_fixture.h"

#include "tarvo/duct/core/fitting_size_set.h"

#include <cstddef>

namespace tarvo::testing {
namespace {

using host::Point3d;

class SimpleRouteJoint : public PlanDrawerTest {
protected:
    // Without a layer, new drawn lines go on layer "0" and reused ones keep the layer they have;
    // with one, the drawn lines are moved to it.
    int Draw(int mode = 0, double directionDeg = 0.0, const wchar_t* layer = nullptr)
    {
        int result = 1;
        DrawInto([&](host::BlockRecord& block) {
            result =
                DuctCore_DrawSimpleRouteJoint(block, mode, directionDeg, m_first, m_second, layer);
        });
        return result;
    }
    Point3d m_first, m_second;
};

// The band's eight lines from entity first on: four ByBlock on layer, four hidden edges.
void ExpectBand(const std::vector<DrawnEntity>& d, std::size_t first, double h,
                const std::wstring& layer)
{
    // h is half the band's width. First comes a stroke across the middle, then the two sides, then
    // the centre line, each of these three reaching 15 either side.
    ExpectLine(d, first + 0, {0, h, 0}, {0, -h, 0}, layer);
    ExpectLine(d, first + 1, {-15, h, 0}, {15, h, 0}, layer);
    ExpectLine(d, first + 2, {-15, -h, 0}, {15, -h, 0}, layer);
    ExpectLine(d, first + 3, {-15, 0, 0}, {15, 0, 0}, layer);
    for (std::size_t i = 0; i < 4; ++i) {
        // Stops before indexing past the end when lines are missing; the assertion leaves this
        // helper only, so the calling test goes on.
        ASSERT_LT(first + i, d.size());
        EXPECT_EQ(d[first + i].props, Props::ByBlock);
    }
    // The hidden edges repeat the two sides and close them at x = -15 and x = 15.
    ExpectLine(d, first + 4, {-15, h, 0}, {15, h, 0}, KXHIDE_LAYER);
    ExpectLine(d, first + 5, {-15, -h, 0}, {15, -h, 0}, KXHIDE_LAYER);
    ExpectLine(d, first + 6, {-15, h, 0}, {-15, -h, 0}, KXHIDE_LAYER);
    ExpectLine(d, first + 7, {15, h, 0}, {15, -h, 0}, KXHIDE_LAYER);
    for (std::size_t i = 4; i < 8; ++i) {
        ASSERT_LT(first + i, d.size());
        EXPECT_EQ(d[first + i].lineWeight, host::LineWeight::W000);
    }
}

TEST_F(SimpleRouteJoint, EachBlockGetsTheBandAndKeepsItsIdsWhenDrawnAgain)
{
    // A full joint is eight lines and two points, so the counts follow from what can be reused: 10
    // on the empty block; 10 + 3 = 13 where five lines and enough points exist; 4 + 5 + 2 = 11
    // with three lines and no point taken; 3 + 7 + 1 = 11 with one line and one point.
    RunRows({
        {PlanFixture::Empty, 10,
         [](const auto& d) {
             ExpectBand(d, 0, 5, L"0");
             ExpectPoint(d, 8, {-15, 0, 0});
             ExpectPoint(d, 9, {15, 0, 0});
         }},
        {PlanFixture::LinesArcPoints, 13,
         [](const auto& d) {
             ExpectLine(d, 0, {0, 5, 0}, {0, -5, 0}, L"0");
             ExpectLine(d, 4, {-15, 5, 0}, {15, 5, 0}, KXHIDE_LAYER);  // the fifth line
             EXPECT_DOUBLE_EQ(d[5].radius, 50.0);
             ExpectPoint(d, 6, {-15, 0, 0});
             ExpectPoint(d, 7, {15, 0, 0});
             ExpectPoint(d, 8, {0, 0, 0}, KXSHELTER_LAYER);
             ExpectPoint(d, 9, {0, 0, 0}, KXSHELTER_LAYER);
             ExpectLine(d, 10, {-15, -5, 0}, {15, -5, 0}, KXHIDE_LAYER);  // three created
             ExpectLine(d, 12, {15, 5, 0}, {15, -5, 0}, KXHIDE_LAYER);
         }},
        {PlanFixture::ParkedAndHidden, 11,
         [](const auto& d) {
             // Parked and hide-layer lines are taken in order; the temporary point is left.
             ExpectLine(d, 0, {0, 5, 0}, {0, -5, 0}, KXSHELTER_LAYER);
             // Taken as the second line, one of the four drawn ones, yet it stays on the hide
             // layer.
             ExpectLine(d, 1, {-15, 5, 0}, {15, 5, 0}, KXHIDE_LAYER);
             ExpectPoint(d, 2, {0, 0, 0}, KXSHELTER_LAYER);
             ExpectLine(d, 3, {-15, -5, 0}, {15, -5, 0}, KXSHELTER_LAYER);
             ExpectLine(d, 4, {-15, 0, 0}, {15, 0, 0}, L"0");
             ExpectPoint(d, 10, {15, 0, 0});
         }},
        {PlanFixture::ForeignSymbol, 11,
         [](const auto& d) {
             EXPECT_EQ(d[0].kind, DrawnEntity::Kind::Circle);
             ExpectLine(d, 1, {0, 5, 0}, {0, -5, 0}, L"DUCT");
             ExpectPoint(d, 2, {-15, 0, 0});
             ExpectLine(d, 3, {-15, 5, 0}, {15, 5, 0}, L"0");
             ExpectPoint(d, 10, {15, 0, 0});
         }},
    },
            [&] { return Draw(); },
            [&] {
                EXPECT_TRUE(Near(m_first, {-15, 0, 0}));
                EXPECT_TRUE(Near(m_second, {15, 0, 0}));
            });
}

TEST_F(SimpleRouteJoint, TenLinesEndWithTwoParked)
{
    // Two lines more than the eight needed; the drawer adds the two points, hence 12 entities.
    for (int i = 0; i < 10; ++i)
        AddLine({0, 1.0 * i, 0}, {1, 1.0 * i, 0}, L"0");
    ASSERT_EQ(Draw(0, 0.0, L"DUCT_JOINT"), 0);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 12u);
    ExpectBand(drawn, 0, 5, L"DUCT_JOINT");
    ExpectParkedLine(drawn, 8);
    ExpectParkedLine(drawn, 9);
}

TEST_F(SimpleRouteJoint, TheModeTakesTheCurrentDiameterAndLeavesTheTurnToTheReference)
{
    DuctCore_SetSizeSetB(400.0, 300.0, 250.0);
    // The third value of the set is the one mode 1 uses: half of 250 gives h = 125.
    ASSERT_DOUBLE_EQ(DuctCore_GetCurrentD2(), 250.0);
    // Mode 1 does not apply the 90 degrees: the joint's end stays on the x axis.
    ASSERT_EQ(Draw(1, 90.0), 0);
    ExpectBand(Drawn(), 0, 125, L"0");
    EXPECT_TRUE(Near(m_second, {15, 0, 0}));
    NewBlock();
    ASSERT_EQ(Draw(0, 90.0), 0);
    const auto turned = Drawn();
    // Mode 0 has h = 5 although the diameter is still 250, and it does turn: (0, 5) goes to (-5,
    // 0) and the end (-15, 0) to (0, -15).
    ExpectLine(turned, 0, {-5, 0, 0}, {5, 0, 0}, L"0");
    ExpectPoint(turned, 8, {0, -15, 0});
    EXPECT_TRUE(Near(m_second, {0, 15, 0}));
}

}  // namespace
}  // namespace tarvo::testing
