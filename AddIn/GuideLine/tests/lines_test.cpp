// The single-line tools and the equal division: their geometry, and the commands run on
// queued input.
#include "AddIn/GuideLine/lines/equal_division.h"
#include "AddIn/GuideLine/lines/single_lines.h"
#include "AddIn/GuideLine/tests/guide_fixture.h"
#include "kxcomn/data/layer_names.h"

#include "host/ui/input_queue.h"

namespace guideline::testing {
namespace {

using host::Point3d;

// Checks the line geometry with direct calls, then runs the single-line tool on events queued in
// advance. The events must be pushed before RunSingleLines, and what remains in the queue
// afterwards shows where the tool stopped. This 8400 by 5940 rectangle is handed to the geometry
// functions as an argument and to the tool as the specified area. Scale and settings are shared
// state that the fixture puts back before each case.
const AreaRect kFrame = AreaFromCorners(Point3d(0, 0, 0), Point3d(8400, 5940, 0));

using LinesTest = GuideDrawingTest;

void Queue(std::initializer_list<host::InputEvent> events)
{
    for (const auto& event : events)
        host::InputQueue::Get().Push(event);
}

TEST_F(LinesTest, CrossLinesSpanTheFrameAndTheOutsideLengthAtItsScale)
{
    // The horizontal line comes first and the vertical second, each from its lower coordinate to
    // its higher one.
    auto cross = CrossSegments(kModeCross, Point3d(1000, 2000, 0), kFrame);
    ASSERT_EQ(cross.size(), 2u);
    EXPECT_TRUE(cross[0].start.IsEqualTo(Point3d(0, 2000, 0)));
    EXPECT_TRUE(cross[0].end.IsEqualTo(Point3d(8400, 2000, 0)));
    EXPECT_TRUE(cross[1].start.IsEqualTo(Point3d(1000, 0, 0)));
    EXPECT_TRUE(cross[1].end.IsEqualTo(Point3d(1000, 5940, 0)));

    KxComn_SetScale(50.0);
    // 10 mm at 1:50 is 500 units, so the line runs from 0 - 500 to 8400 + 500. The scale of 50
    // lasts until the next SetUp.
    Settings().m_outsideLength = 10.0;
    auto wide = CrossSegments(kModeHorizontal, Point3d(1000, 2000, 0),
                              ExtendArea(kFrame, OutsideDistance(Settings())));
    ASSERT_EQ(wide.size(), 1u);
    EXPECT_TRUE(wide[0].start.IsEqualTo(Point3d(-500, 2000, 0)));
    EXPECT_TRUE(wide[0].end.IsEqualTo(Point3d(8900, 2000, 0)));
    // Without an area there are no sides to reach.
    EXPECT_TRUE(CrossSegments(kModeVertical, Point3d(1, 1, 0), AreaRect{}).empty());
}

TEST_F(LinesTest, TwoEqualPointsDrawNothingAndOthersRunAcrossTheArea)
{
    EXPECT_FALSE(TwoPointSegment(Settings(), Point3d(10, 10, 0), Point3d(10, 10, 0), kFrame));
    auto diagonal = TwoPointSegment(Settings(), Point3d(100, 100, 0), Point3d(200, 200, 0), kFrame);
    ASSERT_TRUE(diagonal);
    EXPECT_TRUE(diagonal->start.IsEqualTo(Point3d(0, 0, 0)));
    // On the line y = x the top side at 5940 is met before the right side at 8400.
    EXPECT_TRUE(diagonal->end.IsEqualTo(Point3d(5940, 5940, 0)));
}

TEST_F(LinesTest, DivisionCountsAreWholePositiveNumbers)
{
    // Fractions are cut off, not rounded: 2.7 gives 2.
    const std::pair<const wchar_t*, int> cases[] = {{L"3", 3},  {L"2.7", 2}, {L"0", 0},
                                                    {L"-3", 0}, {L"abc", 0}, {L"", 0}};
    for (const auto& [text, expected] : cases) {
        // value_or makes a missing count and a count of 0 look the same here.
        const auto count = DivisionCount(text);
        EXPECT_EQ(count.value_or(0), expected) << host::ToUtf8(text);
    }
}

TEST_F(LinesTest, EqualDivisionBetweenLines900ApartInThreeGivesTwoLines)
{
    const Segment first{Point3d(0, 0, 0), Point3d(1000, 0, 0)};
    // The point lies 900 from the first line, so the step is 900 / 3 = 300 and the lines fall at
    // 300 and 600; its x of 300 plays no part.
    auto lines = EqualDivisionLines(Settings(), first, Point3d(300, 900, 0), 3);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0].start.y, 300, 1e-9);
    EXPECT_NEAR(lines[1].start.y, 600, 1e-9);
    EXPECT_NEAR(lines[1].end.x, 1000, 1e-9);
    // One part needs no dividing line, and below, a gap of 0.4 is too small to divide.
    EXPECT_TRUE(EqualDivisionLines(Settings(), first, Point3d(0, 900, 0), 1).empty());
    EXPECT_TRUE(EqualDivisionLines(Settings(), first, Point3d(0, 0.4, 0), 3).empty());
}

TEST_F(LinesTest, TheHorizontalToolRefusesPointsOutsideAndDrawsOnTheGuideLayer)
{
    SpecifiedArea() = kFrame;
    Settings().m_areaPriority = 1;
    Settings().m_mode = kModeCross;
    // x 9000 lies beyond 8400, so the first point is refused and the next one draws both lines of
    // the cross before Esc ends the tool.
    Queue({host::TypedText{L"9000,100"}, host::TypedText{L"1000,2000"}, host::EscapeKey{}});
    RunSingleLines(Settings());
    const auto lines = LinesOn(KXGUIDELINE_LAYER);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].start.IsEqualTo(Point3d(0, 2000, 0)));
    EXPECT_TRUE(lines[1].end.IsEqualTo(Point3d(1000, 5940, 0)));
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
}

TEST_F(LinesTest, WithoutAnyAreaTheToolEndsAtTheFirstPointInConstructionLineMode)
{
    Settings().m_lineKind = 2;
    Settings().m_mode = kModeHorizontal;
    Queue({host::TypedText{L"100,100"}, host::TypedText{L"200,200"}});
    RunSingleLines(Settings());
    EXPECT_TRUE(ModelSpaceIds().empty());
    // The first point was taken and ended the tool; the second is still waiting.
    EXPECT_EQ(host::InputQueue::Get().Size(), 1u);
    // The base fixture does not empty the queue, so a leftover event would answer a prompt in a
    // later case.
    host::InputQueue::Get().Clear();
}

}  // namespace
}  // namespace guideline::testing
