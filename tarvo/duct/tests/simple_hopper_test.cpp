// The reducer plan drawer on each kind of block: completed, refitted, surplus parked, drawn
// twice without a change of ids.
#include "tarvo/duct/plan/simple_hopper.h"

#include "plan_drawer_fixture.h"

#include <cstddef>

namespace tarvo::testing {
namespace {

using host::Point3d;

// Draws the reducer symbol into prepared blocks and checks which entities are reused, created or
// parked. Each test goes through Draw, which leaves the two end points in m_first and m_second;
// the result depends on the kind, the mode, the layer and what the block already holds. Entities
// found keep their place, so indexes follow the block's order and new ones come at the end. kHalf
// is half the height of an equilateral triangle of side 160: 160 * sqrt(3) / 2 = 138.564, halved
// 69.282, which centres the triangle on the origin along x.
constexpr double kHalf = 69.282032303;
const Point3d kBaseTop{-kHalf, 80, 0}, kBaseBottom{-kHalf, -80, 0}, kApex{kHalf, 0, 0},
    kBaseCentre{-kHalf, 0, 0};

class SimpleHopper : public PlanDrawerTest {
protected:
    int Draw(int kind, int mode = 0, const wchar_t* layer = nullptr, double stem = 400.0)
    {
        // Starts at 1 so that a callback that never ran cannot look like the success value 0.
        int result = 1;
        DrawInto([&](host::BlockRecord& block) {
            result = DuctCore_DrawSimpleHopper(block, mode, 0.0, m_first, m_second, kind, stem,
                                               600.0, 0.0, layer);
        });
        return result;
    }
    Point3d m_first, m_second;
};

TEST_F(SimpleHopper, EachBlockGetsTheTriangleAndKeepsItsIdsWhenDrawnAgain)
{
    RunRows({
        {PlanFixture::Empty, 5,
         [](const auto& d) {
             ExpectLine(d, 0, kBaseTop, kBaseBottom, L"0");
             ExpectLine(d, 1, kBaseTop, kApex, L"0");
             ExpectLine(d, 2, kBaseBottom, kApex, L"0");
             for (std::size_t i = 0; i < 3; ++i)
                 EXPECT_EQ(d[i].props, Props::ByBlock);
             ExpectPoint(d, 3, kBaseCentre);
             ExpectPoint(d, 4, kApex);
         }},
        {PlanFixture::LinesArcPoints, 10,
         [](const auto& d) {
             // Three of the five lines found are enough for the triangle, so the other two are
             // parked; likewise two of the four points.
             ExpectLine(d, 0, kBaseTop, kBaseBottom, L"0");
             ExpectLine(d, 2, kBaseBottom, kApex, L"0");
             ExpectParkedLine(d, 3);
             ExpectParkedLine(d, 4);
             EXPECT_EQ(d[5].kind, DrawnEntity::Kind::Arc);  // not the reducer's: left alone
             EXPECT_DOUBLE_EQ(d[5].radius, 50.0);
             ExpectPoint(d, 6, kBaseCentre);
             ExpectPoint(d, 7, kApex);
             ExpectPoint(d, 8, {0, 0, 0}, KXSHELTER_LAYER);
             ExpectPoint(d, 9, {0, 0, 0}, KXSHELTER_LAYER);
         }},
        {PlanFixture::ParkedAndHidden, 7,
         [](const auto& d) {
             // Parked lines come back into use; the hide-layer line is parked with its weight.
             ExpectLine(d, 0, kBaseTop, kBaseBottom, KXSHELTER_LAYER);
             ExpectParkedLine(d, 1, false);
             EXPECT_NE(d[1].lineWeight, host::LineWeight::W000);
             ExpectPoint(d, 2, {0, 0, 0}, KXSHELTER_LAYER);  // not a connection point: left
             // A line already parked is used before a new one is created, and it keeps its layer.
             // Only the third side is new, on layer 0.
             ExpectLine(d, 3, kBaseTop, kApex, KXSHELTER_LAYER);
             ExpectLine(d, 4, kBaseBottom, kApex, L"0");
             ExpectPoint(d, 5, kBaseCentre);
             ExpectPoint(d, 6, kApex);
         }},
        {PlanFixture::ForeignSymbol, 6,
         [](const auto& d) {
             EXPECT_EQ(d[0].kind, DrawnEntity::Kind::Circle);
             // The line found keeps its own layer DUCT, while the two sides created go to layer 0
             // because Draw passed no layer.
             ExpectLine(d, 1, kBaseTop, kBaseBottom, L"DUCT");
             ExpectPoint(d, 2, kBaseCentre);
             ExpectLine(d, 3, kBaseTop, kApex, L"0");
             ExpectLine(d, 4, kBaseBottom, kApex, L"0");
             ExpectPoint(d, 5, kApex);
         }},
    },
            [&] { return Draw(0); },
            [&] {
                EXPECT_TRUE(Near(m_first, kBaseCentre));
                EXPECT_TRUE(Near(m_second, kApex));
            });
}

TEST_F(SimpleHopper, TheMirroredSymbolGivesTheApexToTheFirstPointEntity)
{
    ASSERT_EQ(Draw(0, 1), 0);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 5u);
    ExpectLine(drawn, 0, {kHalf, 80, 0}, {kHalf, -80, 0}, L"0");
    ExpectPoint(drawn, 3, {-kHalf, 0, 0});  // V first
    ExpectPoint(drawn, 4, {kHalf, 0, 0});
    // The point entities swap but the returned points do not: m_first is still the base centre,
    // now at x = 69.28, and m_second the apex.
    EXPECT_TRUE(Near(m_first, {kHalf, 0, 0}));
    EXPECT_TRUE(Near(m_second, {-kHalf, 0, 0}));
}

TEST_F(SimpleHopper, AnInclinedReducerRefittedToAPlainOneParksItsStemAndBar)
{
    ASSERT_EQ(Draw(1, 0, L"DUCT_PLAN"), 0);
    auto drawn = Drawn();
    // Three sides, stem, bar and two points. The stem value of 400 includes the triangle's height
    // of 138.564, so the line itself runs from x = -38.564 to -300.
    ASSERT_EQ(drawn.size(), 7u);
    // Incline 0: S at -300, the stem straight along x and the 120-long bar across its end.
    ExpectLine(drawn, 3, {-300 + 400 - 80 * std::sqrt(3.0), 0, 0}, {-300, 0, 0}, L"DUCT_PLAN");
    ExpectLine(drawn, 4, {-300, 60, 0}, {-300, -60, 0}, L"DUCT_PLAN");
    const host::ObjectIdList ids = Ids();
    ASSERT_EQ(Draw(0), 0);
    EXPECT_EQ(Ids(), ids);
    drawn = Drawn();
    // No layer is passed this time, so the sides keep DUCT_PLAN from the first draw.
    ExpectLine(drawn, 0, kBaseTop, kBaseBottom, L"DUCT_PLAN");
    ExpectParkedLine(drawn, 3);
    ExpectParkedLine(drawn, 4);
    ExpectPoint(drawn, 5, kBaseCentre);
}

TEST_F(SimpleHopper, AnUnknownKindDrawsNothingAndParksWhatItFinds)
{
    ASSERT_EQ(Draw(0), 0);
    // An unknown kind still returns 0; the parked entities, not the status, show that nothing was
    // drawn.
    ASSERT_EQ(Draw(9), 0);
    const auto drawn = Drawn();
    ASSERT_EQ(drawn.size(), 5u);
    for (std::size_t i = 0; i < 3; ++i)
        ExpectParkedLine(drawn, i);
    ExpectPoint(drawn, 3, {0, 0, 0}, KXSHELTER_LAYER);
    // In an empty block there is nothing to park, and the same call must not create entities
    // either.
    NewBlock();
    ASSERT_EQ(Draw(9), 0);
    EXPECT_TRUE(Drawn().empty());
}

}  // namespace
}  // namespace tarvo::testing
