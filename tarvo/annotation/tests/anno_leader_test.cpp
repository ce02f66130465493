// Notes at the end of a leader: the snapping of its segments, the stacked and inline layouts,
// the shelf's length and side, and the arrowheads where the leader crosses the routes.
#include "anno_placement_fixture.h"

#include "tarvo/annotation/leader_layout.h"
#include "tarvo/annotation/size_drawing.h"

#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace tarvo::testing {
namespace {

// Texts start one of these from the bend, and a shelf is one and a half of them longer than its
// widest text.
constexpr double kCharacterWidth = 200.0;  // c = 2.0 × 1.0 × 100

// Measured from the origin, anticlockwise from the x axis: 60 degrees at 500 gives about (250,
// 433, 0).
host::Point3d AtDegrees(double degrees, double distance)
{
    const double a = degrees * std::numbers::pi / 180.0;
    return {distance * std::cos(a), distance * std::sin(a), 0.0};
}

// Picks pipes, draws a leader through the same calls as the dialog and looks at the resulting
// entities. The picks and leader vertices live in AnnoPlace_State, outside the fixture, and both
// helpers append to it. A test that runs several rounds must empty the items, the leader and
// `pipes` between them.
class AnnoLeaderTest : public AnnoPlacementTest {
protected:
    void SetUp() override
    {
        AnnoPlacementTest::SetUp();
        // Made before anything is drawn, since PlaceLeader dereferences `preview`. The call
        // returns 0 on success.
        ASSERT_EQ(AnnoPlace_NewPreviewBlock(preview, {0, 0, 0}), 0);
    }
    // Three pipes of sizes, suffix "A", picked.
    void PickPipes(std::vector<const wchar_t*> sizes)
    {
        // The pipes lie 600 apart, at y = 0, 600 and 1200 for three sizes, and a vertical leader
        // at x = 1000 crosses them there.
        double y = 0;
        for (const wchar_t* size : sizes) {
            pipes.push_back(Pipe(y, size));
            y += 600;
        }
        // Walks the whole member and not just the new pipes, so ids left from an earlier round
        // would be picked again. The order of the picks decides the order of the texts.
        for (const host::ObjectId pipe : pipes)
            ASSERT_EQ(AnnoPlace_TakePick(pipe, false), AnnoPick::Added);
        // The suffix is set after picking, as the items do not exist before. Size 100 then reads
        // "100A" in the drawing.
        for (AnnoSizeItem& item : AnnoPlace_State().items)
            item.suffix = L"A";
    }
    // The three picks as the dialog makes them: start on the first pipe, bend at (1000, 2000),
    // the shelf toward shelfEnd; then the final placement at the same point.
    void PlaceLeader(int direction, const host::Point3d& shelfEnd)
    {
        // Repeated before every draw: a draw after a new vertex without it gives the polyline but
        // no texts, as TextsWaitForTheLeaderToBeRecomputedComplete shows.
        AnnoPlace_SetDirection(direction, 1);
        // Given 30 below the first pipe; the vertex that is kept is the foot on its route, (1000,
        // 0, 0).
        AnnoPlace_AddLeaderVertex({1000, -30, 0});
        AnnoPlace_DrawWithLeader(*preview, {1000, 2000, 0}, false);
        AnnoPlace_SetDirection(direction, 1);
        AnnoPlace_AddLeaderVertex({1000, 2000, 0});
        AnnoPlace_DrawWithLeader(*preview, shelfEnd, false);
        AnnoPlace_SetDirection(direction, 1);
        // The last argument separates the final placement, which puts the entities in model space,
        // from the earlier draws into the preview's block.
        AnnoPlace_DrawWithLeader(*preview, shelfEnd, true);
    }
    // Opening an entity as a type it does not have gives nothing, so the open itself is the
    // filter. The order of LiveIds is kept, and tests that compare texts or circles by index rely
    // on it.
    template <class T>
    std::vector<host::ObjectId> InModelSpace()
    {
        std::vector<host::ObjectId> ids;
        for (const host::ObjectId id : LiveIds(ModelSpace()))
            if (host::OpenForRead<T>(id))
                ids.push_back(id);
        return ids;
    }
    // The reference whose block takes the drawing until the final placement; its ReferencedBlockId
    // leads to the preview's entities.
    std::unique_ptr<host::BlockReference> preview;
    std::vector<host::ObjectId> pipes;
};

TEST_F(AnnoLeaderTest, TheCursorSnapsToTheAngleStepAtItsDistance)
{
    struct Case {
        double degrees;
        double snapped;
    };
    // With a step of 30 the exact half, 45, goes down to 30, while 46 goes up to 60. The distance
    // of 500 to the base is kept, so only the direction changes.
    const Case cases[] = {{50, 60}, {44, 30}, {45, 30}, {46, 60}, {95, 90}, {200, 210}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.degrees);
        const host::Point3d base(100, 100, 0);
        // Subtracting the origin turns the point from AtDegrees into a vector, which can then be
        // added to the base.
        const host::Point3d cursor = base + (AtDegrees(c.degrees, 500) - host::Point3d(0, 0, 0));
        const host::Point3d snapped = AnnoPlace_SnapLeaderPoint(base, cursor, 30.0);
        EXPECT_LT(snapped.DistanceTo(base + (AtDegrees(c.snapped, 500) - host::Point3d(0, 0, 0))),
                  1e-9);
    }
}

TEST_F(AnnoLeaderTest, TheFirstVertexIsTheFootOnTheFirstRoute)
{
    PickPipes({L"100"});
    AnnoPlace_AddLeaderVertex({1000, -30, 0});
    ASSERT_EQ(AnnoPlace_State().leader.size(), 1u);
    EXPECT_LT(AnnoPlace_State().leader[0].DistanceTo({1000, 0, 0}), 1e-9);
    // Emptied so that the next vertex is a first vertex again. Otherwise it would be appended and
    // index 0 would still hold the old foot.
    AnnoPlace_State().leader.clear();
    AnnoPlace_AddLeaderVertex({-500, 40, 0});
    EXPECT_LT(AnnoPlace_State().leader[0].DistanceTo({-500, 40, 0}), 1e-9)
        << "outside the piece: the point itself";
}

TEST_F(AnnoLeaderTest, TheInlineLayoutJoinsTheTextsAndItsShelfFitsThem)
{
    PickPipes({L"100", L"125", L"150"});
    // Direction 1 is the inline layout and 0 the stacked one.
    PlaceLeader(1, {3000, 2000, 0});
    // The attribute holds the bare size; the suffix appears only in the drawn text.
    EXPECT_EQ(AttributeOf(pipes[1], L"S120"), L"125") << "written back";
    const std::vector<host::ObjectId> texts = InModelSpace<host::Text>();
    ASSERT_EQ(texts.size(), 1u);
    auto text = host::OpenForRead<host::Text>(texts[0]);
    EXPECT_EQ(text->TextString(), L"100A,125A,150A");
    EXPECT_EQ(text->HorizontalMode(), host::TextHorzMode::Left);
    EXPECT_EQ(text->VerticalMode(), host::TextVertMode::Base);
    // One character width right of the bend and 50 above the shelf at y = 2000.
    EXPECT_LT(text->AlignmentPoint().DistanceTo({1000 + kCharacterWidth, 2050, 0}), 1e-9);
    const double width = AnnoPlace_MeasureText(L"100A,125A,150A");
    // If the measured width were 0, the shelf check below would only compare the fixed margin.
    ASSERT_GT(width, 0.0);
    const std::vector<host::ObjectId> lines = InModelSpace<host::Polyline>();
    ASSERT_EQ(lines.size(), 1u);
    auto leader = host::OpenForRead<host::Polyline>(lines[0]);
    // The foot on the first pipe, the bend and the end of the shelf.
    ASSERT_EQ(leader->NumVerts(), 3);
    EXPECT_EQ(leader->Layer(), L"_KX_引出線");
    EXPECT_LT(leader->PointAt(0)->DistanceTo({1000, 0, 0}), 1e-9);
    // The pick was at x = 3000, but the end is computed as 1000 + width + 300; the pick gives only
    // the direction.
    EXPECT_LT(leader->PointAt(2)->DistanceTo({1000 + width + 1.5 * kCharacterWidth, 2000, 0}),
              1e-9)
        << "widest text plus one and a half character widths, wherever the pick was";
}

TEST_F(AnnoLeaderTest, TheStackedLayoutPutsOneLinePerItemOnItsOwnShelf)
{
    PickPipes({L"100", L"125", L"150"});
    PlaceLeader(0, {2500, 2000, 0});
    // 3.7 x 100 = 370, so the three texts have their base lines at y = 2050, 1680 and 1310.
    const double pitch = (1.6 * 2.0 + 0.5) * 100.0;  // f for a bend at right angles
    struct Line {
        const wchar_t* text;
        host::Point3d at;
    };
    // The last pick stands on top and the first at the bottom, the reverse of the order in the
    // inline text.
    const Line expected[] = {
        {L"150A", {1000 + kCharacterWidth, 2050, 0}},
        {L"125A", {1000 + kCharacterWidth, 2050 - pitch, 0}},
        {L"100A", {1000 + kCharacterWidth, 2050 - 2 * pitch, 0}},
    };
    const std::vector<host::ObjectId> texts = InModelSpace<host::Text>();
    ASSERT_EQ(texts.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto text = host::OpenForRead<host::Text>(texts[i]);
        EXPECT_EQ(text->TextString(), expected[i].text);
        EXPECT_LT(text->AlignmentPoint().DistanceTo(expected[i].at), 1e-9);
    }
    // All shelves share one length, taken from the widest of the three texts.
    double widest = 0.0;
    for (const wchar_t* t : {L"100A", L"125A", L"150A"})
        widest = std::max(widest, AnnoPlace_MeasureText(t));
    const host::Point3d shelfEnd(1000 + widest + 1.5 * kCharacterWidth, 2000, 0);
    auto leader = host::OpenForRead<host::Polyline>(InModelSpace<host::Polyline>().at(0));
    EXPECT_LT(leader->PointAt(2)->DistanceTo(shelfEnd), 1e-9);
    // The top shelf is the last segment of the polyline, so Line entities exist only for the
    // second and third text.
    const std::vector<host::ObjectId> shelves = InModelSpace<host::Line>();
    ASSERT_EQ(shelves.size(), 2u) << "one extra shelf per further line";
    for (std::size_t j = 0; j < shelves.size(); ++j) {
        auto shelf = host::OpenForRead<host::Line>(shelves[j]);
        // The extra shelves lie at y = 1630 and 1260, each 50 below its own text, like the first.
        const double down = pitch * static_cast<double>(j + 1);
        EXPECT_LT(shelf->StartPoint()->DistanceTo({1000, 2000 - down, 0}), 1e-9);
        EXPECT_LT(shelf->EndPoint()->DistanceTo({shelfEnd.x, 2000 - down, 0}), 1e-9);
        EXPECT_EQ(shelf->Layer(), L"_KX_引出線");
    }
}

TEST_F(AnnoLeaderTest, EqualTextsGiveOneTextWithoutExtraShelvesInBothLayouts)
{
    for (const int direction : {0, 1}) {
        SCOPED_TRACE(direction);
        PickPipes({L"100", L"100", L"100"});
        PlaceLeader(direction, {2500, 2000, 0});
        // Three equal items leave a single "100A": the inline layout does not join repeats with
        // commas, and the stacked one needs no further shelves.
        EXPECT_EQ(TextsIn(ModelSpace()), std::vector<std::wstring>{L"100A"});
        EXPECT_TRUE(InModelSpace<host::Line>().empty());
        // The entities of this round are erased, because the next one again expects exactly one
        // text and no lines in model space.
        for (const host::ObjectId id : LiveIds(ModelSpace()))
            if (auto entity = host::OpenForWrite<host::Entity>(id);
                entity && !host::OpenForRead<host::BlockReference>(id))
                (void)entity->Erase();
        // Without this the second round would still hold the first round's items, and its vertices
        // would be added behind the finished leader.
        AnnoPlace_State().items.clear();
        AnnoPlace_State().leader.clear();
        pipes.clear();
    }
}

TEST_F(AnnoLeaderTest, TheShelfsSideDecidesTheTextsAlignment)
{
    struct Case {
        const char* name;
        host::Point3d shelfEnd;
        host::TextHorzMode mode;
        host::Point3d textAt;
    };
    // On a level shelf the text moves 200 along it and 50 up, so to the left it sits at (800,
    // 2050). On a vertical shelf the offsets trade places: 50 to the left of the line and 200
    // along it, giving (950, 2200) upward and (950, 1800) downward.
    const Case cases[] = {
        {"to the left: right-aligned, a character width left of the bend", {-1000, 2000, 0},
         host::TextHorzMode::Right, {1000 - kCharacterWidth, 2050, 0}},
        {"straight up: left-aligned", {1000, 4000, 0}, host::TextHorzMode::Left,
         {1000 - 50, 2000 + kCharacterWidth, 0}},
        {"straight down: right-aligned", {1000, 1000, 0}, host::TextHorzMode::Right,
         {1000 - 50, 2000 - kCharacterWidth, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The state is cleared at the start of each case, while the preview block is used again.
        AnnoPlace_State().items.clear();
        AnnoPlace_State().leader.clear();
        pipes.clear();
        PickPipes({L"100"});
        AnnoPlace_SetDirection(1, 1);
        AnnoPlace_AddLeaderVertex({1000, 0, 0});
        AnnoPlace_DrawWithLeader(*preview, {1000, 2000, 0}, false);
        AnnoPlace_AddLeaderVertex({1000, 2000, 0});
        AnnoPlace_SetDirection(1, 1);
        // Only drawn as a preview, so the text is looked for in the preview's block and not in
        // model space.
        AnnoPlace_DrawWithLeader(*preview, c.shelfEnd, false);
        std::vector<host::ObjectId> texts;
        for (const host::ObjectId id : LiveIds(preview->ReferencedBlockId()))
            if (host::OpenForRead<host::Text>(id))
                texts.push_back(id);
        // All cases draw into the same block and still one text is found, so a new draw replaces
        // what the block held.
        ASSERT_EQ(texts.size(), 1u);
        auto text = host::OpenForRead<host::Text>(texts[0]);
        EXPECT_EQ(text->HorizontalMode(), c.mode);
        EXPECT_LT(text->AlignmentPoint().DistanceTo(c.textAt), 1e-9);
    }
}

TEST_F(AnnoLeaderTest, TextsWaitForTheLeaderToBeRecomputedComplete)
{
    PickPipes({L"100"});
    AnnoPlace_SetDirection(1, 1);
    AnnoPlace_AddLeaderVertex({1000, 0, 0});
    AnnoPlace_DrawWithLeader(*preview, {1000, 2000, 0}, false);
    AnnoPlace_AddLeaderVertex({1000, 2000, 0});
    // No AnnoPlace_SetDirection since the second vertex was added, which is the point of this
    // test.
    AnnoPlace_DrawWithLeader(*preview, {3000, 2000, 0}, false);
    EXPECT_TRUE(TextsIn(preview->ReferencedBlockId()).empty()) << "only the polyline so far";
    AnnoPlace_SetDirection(1, 1);
    // The same draw with the same arguments now gives the text; the call before it is the only
    // difference.
    AnnoPlace_DrawWithLeader(*preview, {3000, 2000, 0}, false);
    EXPECT_EQ(TextsIn(preview->ReferencedBlockId()), std::vector<std::wstring>{L"100A"});
}

TEST_F(AnnoLeaderTest, EveryArrowheadIsDrawnOnTheLeaderLayer)
{
    struct Case {
        int shape;
        std::size_t circles;
        std::vector<int> polylineVertices;
    };
    // Each row gives the shape, its number of circles and the vertex count of each polyline in
    // order. Shapes 4 and 7 are made of three outlines with four vertices each.
    const Case cases[] = {{0, 3, {}},         {1, 0, {3}}, {2, 1, {}},        {3, 0, {2}},
                          {4, 0, {4, 4, 4}}, {5, 0, {3}}, {6, 0, {2}},       {7, 0, {4, 4, 4}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shape);
        const auto made = AnnoPlace_ArrowheadEntities(c.shape, {500, 0, 0}, 0.0, 100.0);
        std::size_t circles = 0;
        std::vector<int> vertices;
        // In shapes that start with a polyline, the second vertex is the tip. For the circle
        // shapes the cast gives null and the check is skipped.
        if (const auto* first = host::Cast<host::Polyline>(made.at(0).get()))
            EXPECT_LT(first->PointAt(1)->DistanceTo({500, 0, 0}), 1e-9)
                << "the tip lies on the crossing";
        for (const auto& entity : made) {
            EXPECT_EQ(entity->Layer(), L"_KX_引出線");
            EXPECT_EQ(entity->Linetype(), L"ByLayer");
            if (host::Cast<host::Circle>(entity.get()))
                ++circles;
            if (const auto* outline = host::Cast<host::Polyline>(entity.get()))
                vertices.push_back(outline->NumVerts());
        }
        EXPECT_EQ(circles, c.circles);
        EXPECT_EQ(vertices, c.polylineVertices);
    }
    // With size 1 at the origin and direction 0, the first vertex shows the proportions directly:
    // 15 degrees off the axis and 2 away from the tip, about (1.93, 0.52).
    const auto small = AnnoPlace_ArrowheadEntities(5, {0, 0, 0}, 0.0, 1.0);
    const auto* outline = host::Cast<host::Polyline>(small.at(0).get());
    const host::Point3d wing = *outline->PointAt(0);
    EXPECT_NEAR(std::atan2(wing.y, wing.x), 15.0 * std::numbers::pi / 180.0, 1e-12);
    EXPECT_NEAR(std::hypot(wing.x, wing.y), 2.0, 1e-12);
}

TEST_F(AnnoLeaderTest, BlackDotsAtOneToHundredRingEveryCrossing)
{
    PickPipes({L"100", L"125", L"150"});
    // Set before PlaceLeader, because the arrowheads are made during the final placement.
    AnnoPlace_State().arrowShape = 0;
    PlaceLeader(1, {3000, 2000, 0});
    std::vector<std::pair<double, double>> rings;  // y of the centre, radius
    for (const host::ObjectId id : InModelSpace<host::Circle>()) {
        auto circle = host::OpenForRead<host::Circle>(id);
        EXPECT_NEAR(circle->Center().x, 1000.0, 1e-9);
        EXPECT_EQ(circle->Layer(), L"_KX_引出線");
        rings.emplace_back(circle->Center().y, circle->Radius());
    }
    // Three rings at each crossing, the largest first, with the crossings in the order of the
    // pipes. The comparison goes by index, so the drawing order counts as well as the values.
    const std::vector<std::pair<double, double>> expected = {
        {0, 50}, {0, 30}, {0, 18}, {600, 50}, {600, 30}, {600, 18},
        {1200, 50}, {1200, 30}, {1200, 18}};
    ASSERT_EQ(rings.size(), expected.size());
    for (std::size_t i = 0; i < rings.size(); ++i) {
        EXPECT_NEAR(rings[i].first, expected[i].first, 1e-9);
        EXPECT_NEAR(rings[i].second, expected[i].second, 1e-9);
    }
}

TEST_F(AnnoLeaderTest, APartWithoutEndPointsDropsOnlyTheArrowheads)
{
    PickPipes({L"100", L"125"});
    // Stands for a piece without end points, so no crossing with the leader can be worked out for
    // it.
    kxcomn_test::PartSpec spec{.name = L"RT-LOOSE", .at = {0, 3000, 0}};
    spec.linkKind = 1;
    spec.attributes = {{L"S120", L"150"}};
    // Built by hand and not through AnnoPlace_TakePick, so kind, diameter, suffix and part all
    // have to be filled in here.
    AnnoSizeItem loose;
    loose.kind = kAnnoPipeItem;
    loose.pipeDiameter = 150;
    loose.suffix = L"A";
    loose.part = builder->Place(spec);
    AnnoPlace_State().items.push_back(loose);
    std::vector<host::Point3d> crossings;
    EXPECT_EQ(AnnoPlace_LeaderCrossings(crossings), 0) << "no leader yet";
    PlaceLeader(1, {3000, 2000, 0});
    // One such part makes the whole result -1, although the leader does cross the two pipes. No
    // leader at all gives 0 instead, as checked above.
    EXPECT_EQ(AnnoPlace_LeaderCrossings(crossings), -1);
    EXPECT_TRUE(InModelSpace<host::Circle>().empty());
    EXPECT_EQ(TextsIn(ModelSpace()), std::vector<std::wstring>{L"100A,125A,150A"});
    // The single polyline is the leader itself, so no outline arrowheads were drawn either.
    EXPECT_EQ(InModelSpace<host::Polyline>().size(), 1u);
}

TEST_F(AnnoLeaderTest, CrossingsAreWhereTheFirstSegmentMeetsThePieces)
{
    PickPipes({L"100", L"125", L"150"});
    // Set directly, without picks or drawing. The segment runs from y = 0 to 700, so it meets the
    // pipes at 0 and 600 and ends before the one at 1200.
    AnnoPlace_State().leader = {{1000, 0, 0}, {1000, 700, 0}};
    std::vector<host::Point3d> crossings;
    // The return value is the number of crossings. The start of the leader lies on the first pipe
    // and counts, which is why the pipe at 600 is at index 1.
    ASSERT_EQ(AnnoPlace_LeaderCrossings(crossings), 2) << "the third pipe lies beyond it";
    EXPECT_LT(crossings[1].DistanceTo({1000, 600, 0}), 1e-9);
}

}  // namespace
}  // namespace tarvo::testing
