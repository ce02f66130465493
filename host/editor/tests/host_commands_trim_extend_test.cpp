#include "host_commands_fixture.h"

#include "host/db/entities/polyline.h"

namespace host::testing {
namespace {

using TrimExtendTest = HostCommandFixture;

// Two upright boundaries at x = 3 and x = 7 crossing a line from 0,0 to 10,0.
TEST_F(TrimExtendTest, TrimRemovesThePieceAroundThePick)
{
    struct Case {
        const char* name;
        Point3d pick;
        std::vector<Segment> expectedPieces;  // of the crossing line
    };
    const Case cases[] = {
        {"middle piece", {5, 0, 0}, {{{0, 0, 0}, {3, 0, 0}}, {{7, 0, 0}, {10, 0, 0}}}},
        {"end piece", {9, 0, 0}, {{{0, 0, 0}, {7, 0, 0}}}},
        {"start piece", {1, 0, 0}, {{{3, 0, 0}, {10, 0, 0}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            DocumentLock lock(Doc());
            for (const ObjectId id : ModelSpace())
                (void)OpenForWrite<Entity>(id)->Erase();
        }
        const ObjectId left = AddLine({3, -5, 0}, {3, 5, 0});
        const ObjectId right = AddLine({7, -5, 0}, {7, 5, 0});
        AddLine({0, 0, 0}, {10, 0, 0});
        Type({L"TRIM"});
        PickHandle(left);
        PickHandle(right);
        Push(EnterKey{});
        Push(PickAtPoint{c.pick, 0.1});
        Push(EnterKey{});
        RunQueued();
        std::vector<Segment> expected{{{3, -5, 0}, {3, 5, 0}}, {{7, -5, 0}, {7, 5, 0}}};
        expected.insert(expected.end(), c.expectedPieces.begin(), c.expectedPieces.end());
        EXPECT_TRUE(SameSegments(Lines(), expected));
        EXPECT_TRUE(Heard(L"end:TRIM"));
    }
}

TEST_F(TrimExtendTest, TrimWithoutCrossingChangesNothing)
{
    const ObjectId edge = AddLine({3, 1, 0}, {3, 5, 0});
    AddLine({0, 0, 0}, {10, 0, 0});
    Type({L"TRIM"});
    PickHandle(edge);
    Push(EnterKey{});
    Push(PickAtPoint{{5, 0, 0}, 0.1});
    Push(EnterKey{});
    RunQueued();
    EXPECT_TRUE(SameSegments(Lines(), {{{3, 1, 0}, {3, 5, 0}}, {{0, 0, 0}, {10, 0, 0}}}));
    EXPECT_TRUE(TranscriptHas(L"No cutting edge crosses this object."));
}

TEST_F(TrimExtendTest, TrimSplitsAPolyline)
{
    AddLine({5, -5, 0}, {5, 5, 0});
    AddLine({15, -5, 0}, {15, 5, 0});
    auto polyline = std::make_unique<Polyline>();
    ASSERT_EQ(polyline->AddVertexAt(0, {0, 0}), Status::Ok);
    ASSERT_EQ(polyline->AddVertexAt(1, {10, 0}), Status::Ok);
    ASSERT_EQ(polyline->AddVertexAt(2, {20, 0}), Status::Ok);
    const ObjectId id = Append(std::move(polyline));
    Type({L"TRIM", L"\n"});  // every entity is a cutting edge
    Push(PickAtPoint{{12, 0, 0}, 0.1});
    Push(EnterKey{});
    RunQueued();
    EXPECT_FALSE(OpenForRead<Entity>(id));
    std::vector<std::pair<Point3d, Point3d>> pieces;
    for (const ObjectId piece : ModelSpace())
        if (auto p = OpenForRead<Polyline>(piece))
            pieces.emplace_back(*p->PointAt(0), *p->PointAt(p->NumVerts() - 1));
    ASSERT_EQ(pieces.size(), 2u);
    EXPECT_TRUE(SamePoint(pieces[0].first, {0, 0, 0}));
    EXPECT_TRUE(SamePoint(pieces[0].second, {5, 0, 0}));
    EXPECT_TRUE(SamePoint(pieces[1].first, {15, 0, 0}));
    EXPECT_TRUE(SamePoint(pieces[1].second, {20, 0, 0}));
}

TEST_F(TrimExtendTest, ExtendCarriesTheNearerEndToTheClosestBoundary)
{
    struct Case {
        const char* name;
        Point3d pick;
        Segment expected;
    };
    const Case cases[] = {
        {"end side, nearer boundary first", {4.5, 0, 0}, {{2, 0, 0}, {6, 0, 0}}},
        {"start side", {2.5, 0, 0}, {{-4, 0, 0}, {5, 0, 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        {
            DocumentLock lock(Doc());
            for (const ObjectId id : ModelSpace())
                (void)OpenForWrite<Entity>(id)->Erase();
        }
        const ObjectId near = AddLine({6, -5, 0}, {6, 5, 0});
        const ObjectId far = AddLine({9, -5, 0}, {9, 5, 0});
        const ObjectId behind = AddLine({-4, -5, 0}, {-4, 5, 0});
        const ObjectId line = AddLine({2, 0, 0}, {5, 0, 0});
        Type({L"EXTEND"});
        PickHandle(near);
        PickHandle(far);
        PickHandle(behind);
        Push(EnterKey{});
        Push(PickAtPoint{c.pick, 0.1});
        Push(EnterKey{});
        RunQueued();
        auto extended = OpenForRead<Line>(line);
        ASSERT_TRUE(extended);
        EXPECT_TRUE(SameSegment({extended->Start(), extended->End()}, c.expected))
            << Describe({{extended->Start(), extended->End()}});
    }
}

TEST_F(TrimExtendTest, ExtendWithNothingAheadLeavesTheLine)
{
    const ObjectId edge = AddLine({0, 5, 0}, {10, 5, 0});  // parallel: never met
    const ObjectId line = AddLine({0, 0, 0}, {4, 0, 0});
    Type({L"EXTEND"});
    PickHandle(edge);
    Push(EnterKey{});
    Push(PickAtPoint{{3.5, 0, 0}, 0.1});
    Push(EnterKey{});
    RunQueued();
    auto same = OpenForRead<Line>(line);
    ASSERT_TRUE(same);
    EXPECT_TRUE(SamePoint(same->End(), {4, 0, 0}));
    EXPECT_TRUE(TranscriptHas(L"No edge lies ahead of this end."));
}

TEST_F(TrimExtendTest, ExtendMovesAPolylinesLastVertex)
{
    const ObjectId edge = AddLine({10, -5, 0}, {10, 5, 0});
    auto polyline = std::make_unique<Polyline>();
    ASSERT_EQ(polyline->AddVertexAt(0, {0, 3}), Status::Ok);
    ASSERT_EQ(polyline->AddVertexAt(1, {0, 0}), Status::Ok);
    ASSERT_EQ(polyline->AddVertexAt(2, {4, 0}), Status::Ok);
    const ObjectId id = Append(std::move(polyline));
    Type({L"EXTEND"});
    PickHandle(edge);
    Push(EnterKey{});
    Push(PickAtPoint{{3.5, 0, 0}, 0.1});
    Push(EnterKey{});
    RunQueued();
    auto extended = OpenForRead<Polyline>(id);
    ASSERT_TRUE(extended);
    EXPECT_TRUE(SamePoint(*extended->PointAt(2), {10, 0, 0}));
    EXPECT_TRUE(SamePoint(*extended->PointAt(0), {0, 3, 0}));
}

}  // namespace
}  // namespace host::testing
