// Text leaders: the angle steps, the arrowheads, the underline of single-line and multi-line
// texts, the vertex limit, and the tool run on queued input.
#include "AddIn/GuideLine/leader/text_leader.h"

#include "AddIn/GuideLine/area/guide_layers.h"
#include "AddIn/GuideLine/tests/guide_fixture.h"

#include "host/db/entities/leader.h"
#include "host/db/entities/text.h"
#include "host/ui/input_queue.h"

#include <numbers>

namespace guideline::testing {
namespace {

using host::Point3d;

// Checks the parts of a text leader separately, then the whole tool on queued input. UnderlineOf
// turns a text and a pick into a near and a far end, LeaderPath grows the vertex list from those,
// and CreateTextLeader makes the entity. The vertex list starts at the free end, where the
// arrowhead goes, and finishes with the two underline ends. LeaderTest empties the input queue
// around each case, because the queue is not part of the drawing.
class LeaderTest : public GuideDrawingTest {
protected:
    void SetUp() override
    {
        GuideDrawingTest::SetUp();
        host::InputQueue::Get().Clear();
        Settings().m_gap = 0.5;  // 50 at 1:100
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
    std::vector<host::ObjectId> Leaders()
    {
        std::vector<host::ObjectId> out;
        for (host::ObjectId id : ModelSpaceIds())
            if (Db().OpenForRead<host::Leader>(id))
                out.push_back(id);
        return out;
    }
};

TEST(LeaderAngles, StepsRoundToTheNearestMultiple)
{
    // A tie goes down: 45 gives 30 while 46 gives 60. Angles are first brought into one turn, so
    // -10 becomes 350 and rounds to 360, and 370 becomes 10 and rounds to 0. A result of 360 is
    // not folded back to 0.
    const std::pair<double, double> cases[] = {{40, 30},   {46, 60}, {45, 30},
                                               {-10, 360}, {370, 0}, {359, 360}};
    for (const auto& [angle, snapped] : cases)
        EXPECT_DOUBLE_EQ(SnapAngle(angle, 30.0), snapped) << angle;
}

TEST(LeaderArrows, PaletteKindsMapToTheHostsArrowheads)
{
    // The unknown kind 9 falls back to the same arrowhead as kind 0.
    const std::pair<int, int> cases[] = {{0, 1}, {1, 4}, {2, 8}, {3, 12}, {4, 11}, {9, 1}};
    for (const auto& [kind, index] : cases)
        EXPECT_EQ(ArrowIndexOf(kind), index) << kind;
}

TEST_F(LeaderTest, APickNearTheRightEndLeadsFromTheRightAndShiftSwaps)
{
    const host::ObjectId text =
        Append(std::make_unique<host::Text>(Point3d(1000, 1000, 0), L"ABCD", 100.0));
    // The pick at x 1390 is near the right end of the text that starts at 1000, so the right end
    // becomes the near one. The underline lies the gap below the baseline: 1000 - 50 = 950.
    const auto underline = UnderlineOf(text, Point3d(1390, 1050, 0), 50.0);
    ASSERT_TRUE(underline);
    EXPECT_GT(underline->nearEnd.x, underline->farEnd.x);
    EXPECT_NEAR(underline->nearEnd.y, 950, 1e-9);
    LeaderPath path(*underline);
    ASSERT_TRUE(path.SwapEnds());
    // Index 0 is the free end, so the leader joins the underline at index 1, which now holds the
    // former far end.
    EXPECT_TRUE(path.Vertices()[1].IsEqualTo(underline->farEnd));
    EXPECT_EQ(path.Vertices().size(), 3u);  // no vertex added
    path.MoveTo({0, 0, 0}, Settings());
    // Swapping works while the path has just its first three vertices; a fixed vertex rules it
    // out.
    ASSERT_TRUE(path.AddVertex());
    EXPECT_FALSE(path.SwapEnds());
}

TEST_F(LeaderTest, ARotatedTextGetsAVerticalUnderlineAndAnEmptyTextNoOffset)
{
    // Turned by 90 degrees, the text reads upwards and its underside faces right, so the gap is
    // added to x instead of taken from y.
    const host::ObjectId turned =
        Append(std::make_unique<host::Text>(Point3d(0, 0, 0), L"AB", 100.0, std::numbers::pi / 2));
    const auto vertical = UnderlineOf(turned, Point3d(0, 0, 0), 50.0);
    ASSERT_TRUE(vertical);
    EXPECT_NEAR(vertical->nearEnd.x, 50, 1e-9);  // right of the baseline, at the gap
    EXPECT_NEAR(vertical->farEnd.x, 50, 1e-9);
    const host::ObjectId empty =
        Append(std::make_unique<host::Text>(Point3d(500, 500, 0), L"", 100.0));
    // An empty text has no width, so both ends meet at one point, 500 - 50 = 450.
    const auto plain = UnderlineOf(empty, Point3d(500, 500, 0), 50.0);
    ASSERT_TRUE(plain);
    EXPECT_TRUE(plain->nearEnd.IsEqualTo(Point3d(500, 450, 0)));
    EXPECT_TRUE(plain->farEnd.IsEqualTo(Point3d(500, 450, 0)));
    auto line = std::make_unique<host::Line>(Point3d(0, 0, 0), Point3d(1, 1, 0));
    // An entity that is not a text gives no underline.
    EXPECT_FALSE(UnderlineOf(Append(std::move(line)), Point3d(0, 0, 0), 50.0));
}

TEST_F(LeaderTest, TheLockStepsTheFreeSegmentAndThe30thVertexIsRefused)
{
    Settings().m_angleStep = 30.0;
    LeaderPath path({Point3d(0, 0, 0), Point3d(-100, 0, 0)});
    const double r40 = 40 * std::numbers::pi / 180;
    path.MoveTo({100 * std::cos(r40), 100 * std::sin(r40), 0}, Settings());
    // 40 degrees snaps to 30 and the length of 100 is kept, so x is 100 * cos 30, about 86.6. The
    // angle is measured from the near end at the origin.
    EXPECT_NEAR(path.Vertices()[0].x, 100 * std::cos(std::numbers::pi / 6), 1e-9);
    int added = 0;
    // Ends when AddVertex refuses. The path already holds three vertices, hence the 3 taken off
    // the limit below.
    while (path.AddVertex())
        ++added;
    EXPECT_EQ(added, kMostLeaderVertices - 3);
    EXPECT_EQ(static_cast<int>(path.Vertices().size()), kMostLeaderVertices);
}

TEST_F(LeaderTest, AClickOnAWallLineEndsTheLeaderOnTheCrossingOnTheLeaderLayer)
{
    // With the lock on, the last segment would be turned to a 30 degree step and miss the clicked
    // point.
    Settings().m_angleLock = 0;
    Settings().m_arrowKind = 4;
    Append(std::make_unique<host::Text>(Point3d(1000, 1000, 0), L"ABCD", 100.0));
    Append(std::make_unique<host::Line>(Point3d(0, 0, 0), Point3d(0, 3000, 0)));
    // The text picked at its left end, one vertex, then a click on the wall line below the
    // free segment's crossing.
    Queue({host::PickAtPoint{Point3d(1010, 1050, 0)}, host::TypedText{L"500,500"},
           host::TypedText{L"0,100"}});
    RunTextLeader(Settings());
    const auto leaders = Leaders();
    ASSERT_EQ(leaders.size(), 1u);
    auto leader = Db().OpenForRead<host::Leader>(leaders[0]);
    ASSERT_TRUE(leader);
    EXPECT_EQ(leader->Layer(), kLeaderLayer);
    // The tip on the wall, the vertex at (500, 500) and the two underline ends.
    ASSERT_EQ(leader->NumVertices(), 4);
    auto tip = leader->VertexAt(0);
    ASSERT_TRUE(tip);
    // Where the free segment from (500, 500) through the click meets the wall.
    EXPECT_NEAR(tip->x, 0, 1e-6);
    EXPECT_NEAR(tip->y, 100, 1e-6);
    // Arrow kind 4 reaches the entity through the name of its dimension style.
    EXPECT_NE(leader->DimStyleName().find(L"NONE"), std::wstring::npos)
        << host::ToUtf8(leader->DimStyleName());
}

TEST_F(LeaderTest, ADotOfOneMillimetreAtOneToAHundredIsAHundredUnits)
{
    const host::ObjectId id =
        CreateTextLeader({{0, 0, 0}, {100, 100, 0}, {300, 100, 0}}, Settings());
    auto leader = Db().OpenForRead<host::Leader>(id);
    ASSERT_TRUE(leader);
    // The initial dot size of 1 mm times the scale of 100.
    EXPECT_DOUBLE_EQ(leader->ArrowSize(), 100.0);
    EXPECT_NE(leader->DimStyleName().find(L"DOT"), std::wstring::npos);
}

TEST_F(LeaderTest, EscapeLeavesTheDrawingUnchanged)
{
    Append(std::make_unique<host::Text>(Point3d(1000, 1000, 0), L"ABCD", 100.0));
    // Esc comes after a vertex has been fixed, so an unfinished path must leave nothing behind;
    // the one entity left is the text.
    Queue({host::PickAtPoint{Point3d(1010, 1050, 0)}, host::TypedText{L"500,500"},
           host::EscapeKey{}});
    RunTextLeader(Settings());
    EXPECT_TRUE(Leaders().empty());
    EXPECT_EQ(ModelSpaceIds().size(), 1u);
}

}  // namespace
}  // namespace guideline::testing
