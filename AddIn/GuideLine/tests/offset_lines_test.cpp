// Offset lines from base lines, run on queued input, and the rectangle division's grid.
#include "AddIn/GuideLine/lines/offset_lines.h"

#include "AddIn/GuideLine/area/guide_layers.h"
#include "AddIn/GuideLine/lines/base_line_pick.h"
#include "AddIn/GuideLine/lines/rectangle_division.h"
#include "AddIn/GuideLine/tests/guide_fixture.h"
#include "kxcomn/data/layer_names.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/polyline.h"
#include "host/ui/input_queue.h"
#include "host/ui/transcript.h"

#include <algorithm>

namespace guideline::testing {
namespace {

using host::Point3d;

// Runs the offset tool on queued picks and typed answers and compares the lines it leaves on the
// guide layer, then checks the rectangle division with direct calls. Before each OffsetTest case a
// base line is drawn along the x axis, so the y of a parallel guide line is its signed distance
// from that base. PickBaseAbove has to be queued ahead of the distances, because the tool asks for
// the base line and the side first. The queue outlives the drawing and is therefore emptied both
// before and after a case.
class OffsetTest : public GuideDrawingTest {
protected:
    void SetUp() override
    {
        GuideDrawingTest::SetUp();
        host::InputQueue::Get().Clear();
        // Needs the drawing that the base SetUp opens. The line also counts in ModelSpaceIds, but
        // GuideYs leaves it out because it is not on the guide layer.
        m_base = Append(std::make_unique<host::Line>(Point3d(0, 0, 0), Point3d(1000, 0, 0)));
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        GuideDrawingTest::TearDown();
    }

    static void Queue(std::initializer_list<host::InputEvent> events)
    {
        for (const auto& event : events)
            host::InputQueue::Get().Push(event);
    }
    // The pick of the base line and the side point above it.
    static void PickBaseAbove()
    {
        // The side point at y 50 makes upwards the positive direction for the distances that
        // follow.
        Queue({host::PickAtPoint{Point3d(500, 0, 0)}, host::TypedText{L"500,50"}});
    }

    std::vector<double> GuideYs()
    {
        std::vector<double> ys;
        // One end is enough, since the lines run parallel to the x axis; the order is that of
        // model space.
        for (const Segment& s : LinesOn(KXGUIDELINE_LAYER))
            ys.push_back(s.start.y);
        return ys;
    }

    host::ObjectId m_base;
};

TEST_F(OffsetTest, ADistanceThenEnterPlacesTwoLinesEachFromThePreviousOne)
{
    PickBaseAbove();
    // Enter repeats the last distance, counted from the line just placed: 0 + 100 = 100, then 100
    // + 100 = 200. E ends the tool.
    Queue({host::TypedText{L"100"}, host::EnterKey{}, host::TypedText{L"E"}});
    RunOffsetLines(Settings());
    EXPECT_EQ(GuideYs(), (std::vector<double>{100, 200}));
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
}

TEST_F(OffsetTest, NegativeDistancesAndPointsOnTheFarSideGoBack)
{
    PickBaseAbove();
    // P asks for a point in place of a distance. The side on which the point lies decides the
    // direction, so no minus sign is needed there.
    Queue({host::TypedText{L"300"}, host::TypedText{L"-100"}, host::TypedText{L"P"},
           host::TypedText{L"100,150"}, host::TypedText{L"0.3"}, host::TypedText{L"E"}});
    RunOffsetLines(Settings());
    // 300, back 100 to 200, then a point 50 below it: 150; "0.3" typed is ignored.
    EXPECT_EQ(GuideYs(), (std::vector<double>{300, 200, 150}));
}

TEST_F(OffsetTest, ZeroTypedAtTheDistancePromptIsUsed)
{
    PickBaseAbove();
    // Zero puts a guide line right on the base line, whereas the 0.3 in the case above draws
    // nothing; a minimum-distance check has to let exact zero through.
    Queue({host::TypedText{L"0"}, host::TypedText{L"E"}});
    RunOffsetLines(Settings());
    EXPECT_EQ(GuideYs(), (std::vector<double>{0}));
}

TEST_F(OffsetTest, UndoErasesTheLastLineAndTheNextCountsFromTheOneBefore)
{
    PickBaseAbove();
    // The lines reach 100, 200 and 300, then U removes 300. The 50 counts from 200 and gives 250;
    // had the tool kept its old position, it would give 350.
    Queue({host::TypedText{L"100"}, host::EnterKey{}, host::EnterKey{}, host::TypedText{L"U"},
           host::TypedText{L"50"}, host::TypedText{L"E"}});
    RunOffsetLines(Settings());
    EXPECT_EQ(GuideYs(), (std::vector<double>{100, 200, 250}));
}

TEST_F(OffsetTest, UndoOfALineOnALockedLayerKeepsIt)
{
    auto line = std::make_unique<host::Line>(Point3d(0, 100, 0), Point3d(1000, 100, 0));
    (void)line->SetLayer(L"LOCKED");
    const host::ObjectId id = Append(std::move(line));
    SetLayerLock(L"LOCKED", true);
    EXPECT_FALSE(UndoGuideLine(id));
    // The base line from SetUp and the line on the locked layer. Once the layer is unlocked, just
    // the base line is left.
    EXPECT_EQ(ModelSpaceIds().size(), 2u);
    SetLayerLock(L"LOCKED", false);
    EXPECT_TRUE(UndoGuideLine(id));
    EXPECT_EQ(ModelSpaceIds().size(), 1u);
}

TEST_F(OffsetTest, NAfterTheSecondBaseLineEnds)
{
    Append(std::make_unique<host::Line>(Point3d(0, 1000, 0), Point3d(0, 2000, 0)));
    PickBaseAbove();
    // The first N asks for another base line, here the vertical one at x 0. Its side point at x
    // -50 makes leftwards positive, so 10 lands at x -10. The second N ends the tool.
    Queue({host::TypedText{L"100"}, host::TypedText{L"N"}, host::PickAtPoint{Point3d(0, 1500, 0)},
           host::TypedText{L"-50,1500"}, host::TypedText{L"10"}, host::TypedText{L"N"},
           host::TypedText{L"999"}});
    RunOffsetLines(Settings());
    const auto lines = LinesOn(KXGUIDELINE_LAYER);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[1].start.x, -10, 1e-9);
    EXPECT_EQ(host::InputQueue::Get().Size(), 1u);  // "999" was never asked for
}

TEST_F(OffsetTest, ACircleIsRefusedAndAFarPickOnAPolylineAsksAgain)
{
    Append(std::make_unique<host::Circle>(Point3d(3000, 3000, 0), host::Vector3d::kZAxis, 100));
    auto polyline = std::make_unique<host::Polyline>();
    (void)polyline->AddVertexAt(0, {5000, 0});
    (void)polyline->AddVertexAt(1, {6000, 0});
    (void)polyline->AddVertexAt(2, {6000, 1000}, 1.0);
    (void)polyline->AddVertexAt(3, {7000, 1000});
    Append(std::move(polyline));
    // The first pick is on the circle's edge, 3000 + 100, and is refused. Esc answers the prompt
    // that follows the polyline pick, so nothing is drawn and no event is left over.
    Queue({host::PickAtPoint{Point3d(3100, 3000, 0)}, host::PickAtPoint{Point3d(5500, 0, 0)},
           host::EscapeKey{}});
    RunOffsetLines(Settings());
    EXPECT_TRUE(LinesOn(KXGUIDELINE_LAYER).empty());
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
}

TEST_F(OffsetTest, LAtTheFirstPromptRunsTheLeaderToolAndTheBaseLinePromptComesAgain)
{
    // "L" starts the leader tool, whose text prompt Esc ends; then the base line is taken.
    Queue({host::TypedText{L"L"}, host::EscapeKey{}, host::PickAtPoint{Point3d(500, 0, 0)},
           host::TypedText{L"500,50"}, host::TypedText{L"100"}, host::TypedText{L"E"}});
    RunOffsetLines(Settings());
    EXPECT_EQ(GuideYs(), (std::vector<double>{100}));
    // The guide line at 100 would appear even if L had been ignored; the leader tool's prompt in
    // the transcript shows that it ran.
    EXPECT_NE(host::Transcript::Get().Text().find(L"引出線を作図する文字を選択"),
              std::wstring::npos);
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
}

TEST_F(OffsetTest, APolylineSegmentIsTheNearestBelow100AndNoneBeyond)
{
    auto polyline = std::make_unique<host::Polyline>();
    (void)polyline->AddVertexAt(0, {5000, 0});
    (void)polyline->AddVertexAt(1, {6000, 0});
    (void)polyline->AddVertexAt(2, {6000, 1000});
    const host::ObjectId id = Append(std::move(polyline));
    const host::Matrix3d identity;
    const BaseLine near = ReadBaseLine(id, Point3d(5950, 500, 0), identity);
    ASSERT_EQ(near.kind, BaseLineKind::PolylineSegment);
    EXPECT_TRUE(near.p1.IsEqualTo(Point3d(6000, 0, 0)));  // x 6000 is 50 off, y 0 is 500
    EXPECT_TRUE(near.p2.IsEqualTo(Point3d(6000, 1000, 0)));
    // The nearest segment, y 0, is 150 away and x 6000 is 500 away, so no segment comes within
    // 100.
    EXPECT_EQ(ReadBaseLine(id, Point3d(5500, 150, 0), identity).kind, BaseLineKind::TooFar);
    EXPECT_EQ(ReadBaseLine(m_base, Point3d(0, 0, 0), identity).kind, BaseLineKind::Line);
}

// The first number in counts yields ys and the second xs; the grid lists the ys lines before the
// xs lines.
struct GridCase {
    int kind;
    const wchar_t* counts;
    std::vector<double> ys;  // offsets of the lines parallel to the base side
    std::vector<double> xs;  // offsets of the lines across it
};

TEST(RectangleDivision, GridsOfBothKindsOverA1000By600Rectangle)
{
    // The corners are not in outline order: the two ends of the base side come first, then the
    // matching ends of the opposite side.
    const DivisionRect rect{{0, 0, 0}, {1000, 0, 0}, {0, 600, 0}, {1000, 600, 0}};
    // Equal division of 600 by 3 steps by 200 and includes both edges. The pattern kind puts half
    // a step at either end: 100, then 300 and 500, then the edge at 600; across, 1000 by 2 gives
    // 250 and 750. A missing second count leaves out the lines across, and 1,1 draws nothing, not
    // even the edges.
    const GridCase cases[] = {
        {kDivideEqual, L"3,2", {0, 200, 400, 600}, {0, 500, 1000}},
        {kDividePattern, L"3,2", {0, 100, 300, 500, 600}, {0, 250, 750, 1000}},
        {kDivideEqual, L"4", {0, 150, 300, 450, 600}, {}},
        {kDivideEqual, L"1,1", {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.counts));
        const auto counts = ParseDivisionCounts(c.counts);
        ASSERT_TRUE(counts);
        const auto grid = DivisionGrid(c.kind, rect, *counts, 0.0);
        // Must hold before the loops index the grid, and it also catches surplus lines.
        ASSERT_EQ(grid.size(), c.ys.size() + c.xs.size());
        for (std::size_t i = 0; i < c.ys.size(); ++i) {
            EXPECT_NEAR(grid[i].start.y, c.ys[i], 1e-9);
            EXPECT_NEAR(grid[i].end.x, 1000, 1e-9);
        }
        for (std::size_t i = 0; i < c.xs.size(); ++i)
            EXPECT_NEAR(grid[c.ys.size() + i].start.x, c.xs[i], 1e-9);
    }
    // These are refused at parsing, unlike 1,1, which parses and then gives an empty grid.
    for (const wchar_t* refused : {L"0,0", L"abc", L"-3"})
        EXPECT_FALSE(ParseDivisionCounts(refused)) << host::ToUtf8(refused);
}

TEST(RectangleDivision, TheLockPutsTheBaseSideAtItsAngleAndLinesPassTheEdges)
{
    // The point is projected onto the 45 degree direction: 100 * cos 45 is about 70.7 along it,
    // which is 50 in x and 50 in y.
    const Point3d end = LockedSideEnd({0, 0, 0}, {100, 0, 0}, {true, 45.0});
    EXPECT_NEAR(end.x, 50, 1e-9);
    EXPECT_NEAR(end.y, 50, 1e-9);
    const DivisionRect rect{{0, 0, 0}, {1000, 0, 0}, {0, 600, 0}, {1000, 600, 0}};
    // Two parts of 600 give lines at 0, 300 and 600, and the second count of 0 gives none across.
    // The last argument lengthens the lines by 200 at both ends: -200 and 1200.
    const auto grid = DivisionGrid(kDivideEqual, rect, {2, 0}, 200.0);
    ASSERT_EQ(grid.size(), 3u);
    EXPECT_NEAR(grid[0].start.x, -200, 1e-9);
    EXPECT_NEAR(grid[0].end.x, 1200, 1e-9);
}

}  // namespace
}  // namespace guideline::testing
