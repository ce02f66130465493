// The offset piece refit on each kind of block: nothing created, surplus lines parked, drawn
// twice without a change.
#include "tarvo/duct/plan/simple_offset.h"

#include "plan_drawer_fixture.h"

#include <cstddef>

namespace tarvo::testing {
namespace {

using host::Point3d;

class SimpleOffset : public PlanDrawerTest {
protected:
    // Refits the fixture's block in place and hands back the drawer's status. result starts at 1,
    // so the 0 that the tests ask for can only come from the call itself.
    int Draw(double directionDeg)
    {
        int result = 1;
        DrawInto([&](host::BlockRecord& block) {
            result = DuctCore_RefitSimpleOffset(block, directionDeg, m_first, m_second);
        });
        return result;
    }
    // Written by the drawer through references: the two ends of the offset line.
    Point3d m_first, m_second;
};

TEST_F(SimpleOffset, EachBlockIsRefittedWithoutCreatingAnything)
{
    RunRows({
        {PlanFixture::Empty, 0, [](const auto&) {}},
        {PlanFixture::LinesArcPoints, 10,
         [](const auto& d) {
             // Direction 90: the line runs 150 up the y axis, and each end gets a cross stroke 60
             // either side of it.
             ExpectLine(d, 0, {0, 0, 0}, {0, 150, 0}, L"0");
             ExpectLine(d, 1, {-60, 0, 0}, {60, 0, 0}, L"0");
             ExpectLine(d, 2, {-60, 150, 0}, {60, 150, 0}, L"0");
             EXPECT_EQ(d[0].props, Props::ByBlock);
             ExpectParkedLine(d, 3);  // five drawing lines: two parked
             ExpectParkedLine(d, 4);
             EXPECT_DOUBLE_EQ(d[5].radius, 50.0);
             ExpectPoint(d, 6, {0, 0, 0});
             ExpectPoint(d, 7, {0, 150, 0});
             // The first two points took the line's ends; the two left over are parked at the
             // origin.
             ExpectPoint(d, 8, {0, 0, 0}, KXSHELTER_LAYER);
             ExpectPoint(d, 9, {0, 0, 0}, KXSHELTER_LAYER);
         }},
        {PlanFixture::ParkedAndHidden, 4,
         [](const auto& d) {
             // Parked lines are reused in block order but stay on their layer. Only two are there,
             // so the stroke at the far end is missing rather than created.
             ExpectLine(d, 0, {0, 0, 0}, {0, 150, 0}, KXSHELTER_LAYER);
             ExpectLine(d, 1, {1, 2, 0}, {3, 4, 0}, KXHIDE_LAYER);  // hide lines are left
             ExpectPoint(d, 2, {0, 0, 0}, KXSHELTER_LAYER);
             ExpectLine(d, 3, {-60, 0, 0}, {60, 0, 0}, KXSHELTER_LAYER);
         }},
        {PlanFixture::ForeignSymbol, 3,
         [](const auto& d) {
             EXPECT_EQ(d[0].kind, DrawnEntity::Kind::Circle);
             // One line and one point are there to reuse, so only the main line and its first end
             // are drawn.
             ExpectLine(d, 1, {0, 0, 0}, {0, 150, 0}, L"DUCT");
             ExpectPoint(d, 2, {0, 0, 0});
         }},
    },
            [&] { return Draw(90.0); },
            [&] {
                EXPECT_TRUE(Near(m_first, {0, 0, 0}));
                EXPECT_TRUE(Near(m_second, {0, 150, 0}));
            });
}

// The same shape turned back by 90: the far end (0, 150) becomes (150, 0), and the stroke's start
// (-60, 0) becomes (0, 60).
TEST_F(SimpleOffset, DirectionZeroLaysTheLineAlongX)
{
    Fill(PlanFixture::LinesArcPoints);
    ASSERT_EQ(Draw(0.0), 0);
    const auto drawn = Drawn();
    ExpectLine(drawn, 0, {0, 0, 0}, {150, 0, 0}, L"0");
    ExpectLine(drawn, 1, {0, 60, 0}, {0, -60, 0}, L"0");
    ExpectLine(drawn, 2, {150, 60, 0}, {150, -60, 0}, L"0");
    ExpectPoint(drawn, 7, {150, 0, 0});
}

}  // namespace
}  // namespace tarvo::testing
