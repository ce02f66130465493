// The pick grid: the same answers as a scan over every entity, brought up to date lazily when
// the drawing changes, kept with the drawing per block.
#include "host/editor/spatial_index.h"

#include "prompts_test_fixture.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/circle.h"
#include "host/db/entities/line.h"
#include "host/db/entities/xline.h"
#include "host/db/symbol_table.h"
#include "host/editor/selection_pick.h"

#include <gtest/gtest.h>

#include <random>

namespace host {
namespace {

using SpatialIndexTest = testing::InputFixture;

bool Overlaps(const Extents3d& a, const Extents2d& b)
{
    return a.Min().x <= b.Max().x && b.Min().x <= a.Max().x && a.Min().y <= b.Max().y &&
           b.Min().y <= a.Max().y;
}

TEST_F(SpatialIndexTest, AnswersAsAScanOverEveryEntity)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> coordinate(-500.0, 500.0);
    std::uniform_real_distribution<double> size(0.1, 40.0);
    for (int i = 0; i < 600; ++i) {
        const Point3d at(coordinate(random), coordinate(random), 0);
        if (i % 3 == 0)
            Append(std::make_unique<Circle>(at, Vector3d::kZAxis, size(random)));
        else
            AddLine(at, at + Vector3d(size(random), -size(random), 0));
    }
    // One huge line across everything and a construction line without extents.
    AddLine({-600, -600, 0}, {600, 600, 0});
    const ObjectId xline = Append(std::make_unique<Xline>(Point3d(0, 0, 0), Vector3d(1, 0, 0)));

    SpatialIndex index(Db().ModelSpaceId());
    const ObjectIdList all = OpenForRead<BlockRecord>(Db().ModelSpaceId())->EntityIds();
    for (int q = 0; q < 60; ++q) {
        SCOPED_TRACE(q);
        const Point2d corner(coordinate(random), coordinate(random));
        const double extent = q % 2 == 0 ? 2.0 : 80.0;
        const Extents2d box(corner, {corner.x + extent, corner.y + extent});
        ObjectIdList expected;
        for (const ObjectId& id : all) {
            auto entity = OpenForRead<Entity>(id);
            auto extents = entity->GeomExtents();
            if (!extents || !extents->IsValid() || Overlaps(*extents, box))
                expected.push_back(id);
        }
        EXPECT_EQ(index.Query(box), expected);
    }
    EXPECT_EQ(index.BuildCount(), 1);
    const ObjectIdList far = index.Query(Extents2d({5000, 5000}, {5001, 5001}));
    EXPECT_EQ(far, ObjectIdList{xline});
}

TEST_F(SpatialIndexTest, BoxesFarBeyondTheGridMeetOnlyTheEdgeCells)
{
    // A grid over a small drawing, asked about boxes whose cell numbers would not fit an int.
    const ObjectId corner = AddLine({0, 0, 0}, {1, 1, 0});
    const ObjectId opposite = AddLine({99, 99, 0}, {100, 100, 0});
    for (int i = 0; i < 50; ++i)
        AddLine({i * 2.0, 50, 0}, {i * 2.0 + 1, 51, 0});
    SpatialIndex index(Db().ModelSpaceId());
    struct Case {
        const char* name;
        Extents2d box;
        ObjectIdList expected;
    };
    const Case cases[] = {
        {"far below and left", Extents2d({-1e12, -1e12}, {-1e11, -1e11}), {}},
        {"far above and right", Extents2d({1e12, 1e12}, {1e13, 1e13}), {}},
        {"from far below to the first corner", Extents2d({-1e12, -1e12}, {0.5, 0.5}), {corner}},
        {"from the last corner to far above", Extents2d({99.5, 99.5}, {1e12, 1e12}), {opposite}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(index.Query(c.box), c.expected);
    }
}

TEST_F(SpatialIndexTest, FollowsAppendsChangesAndErasures)
{
    const ObjectId first = AddLine({0, 0, 0}, {10, 0, 0});
    SpatialIndex* index = SpatialIndexOf(Db().ModelSpaceId());
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(SpatialIndexOf(Db().ModelSpaceId()), index);
    EXPECT_EQ(SpatialIndexOf(ObjectId{}), nullptr);
    const Extents2d nearFirst({4, -1}, {6, 1});
    const Extents2d farAway({100, 100}, {101, 101});

    EXPECT_EQ(index->Query(nearFirst), ObjectIdList{first});
    EXPECT_EQ(index->Query(nearFirst), ObjectIdList{first});
    const int builds = index->BuildCount();

    // Brought up to date entity by entity, without building the grid again.
    const ObjectId second = AddLine({100, 100, 0}, {110, 110, 0});
    EXPECT_EQ(index->Query(farAway), ObjectIdList{second});
    EXPECT_EQ(index->BuildCount(), builds);

    {
        auto line = OpenForWrite<Line>(first);
        ASSERT_TRUE(line);
        ASSERT_EQ(line->SetStart({100.5, 99, 0}), Status::Ok);
        ASSERT_EQ(line->SetEnd({100.5, 102, 0}), Status::Ok);
    }
    EXPECT_EQ(index->Query(farAway), (ObjectIdList{first, second}));
    EXPECT_TRUE(index->Query(nearFirst).empty());

    {
        auto line = OpenForWrite<Line>(second);
        ASSERT_TRUE(line);
        ASSERT_EQ(line->Erase(), Status::Ok);
    }
    EXPECT_EQ(index->Query(farAway), ObjectIdList{first});
    // It places what a query can give, not what was erased or lies in another block.
    const auto slot = index->SlotOf(first);
    ASSERT_TRUE(slot);
    EXPECT_LT(*slot, index->SlotLimit());
    EXPECT_FALSE(index->SlotOf(second));
    EXPECT_FALSE(index->SlotOf(ObjectId{}));
    // A margin widens the box.
    EXPECT_EQ(index->Query(Extents2d({103, 100}, {104, 101}), 3.0), ObjectIdList{first});
}

TEST_F(SpatialIndexTest, PicksFindTheNearestThroughTheIndex)
{
    const ObjectId a = AddLine({0, 0, 0}, {10, 0, 0});
    const ObjectId b = AddLine({0, 1, 0}, {10, 1, 0});
    AddLine({0, 50, 0}, {10, 50, 0});
    const auto hits = EntitiesAt(Db().ModelSpaceId(), {5, 0.2, 0}, 1.0);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_EQ(hits[0].entity, a);
    EXPECT_EQ(hits[1].entity, b);
}

TEST_F(SpatialIndexTest, EditsAreFollowedWithoutBuildingTheGridAgain)
{
    std::mt19937 random(5);
    std::uniform_real_distribution<double> coordinate(-300.0, 300.0);
    std::uniform_real_distribution<double> size(0.5, 30.0);
    std::vector<ObjectId> lines;
    for (int i = 0; i < 200; ++i) {
        const Point3d at(coordinate(random), coordinate(random), 0);
        lines.push_back(AddLine(at, at + Vector3d(size(random), size(random), 0)));
    }
    SpatialIndex index(Db().ModelSpaceId());
    (void)index.Query(Extents2d({0, 0}, {1, 1}));
    for (int step = 0; step < 40; ++step) {
        SCOPED_TRACE(step);
        // Move one line (some far beyond the grid), erase one, append one.
        const Point3d at(coordinate(random) * (step % 5 == 0 ? 10.0 : 1.0), coordinate(random), 0);
        {
            auto line = OpenForWrite<Line>(lines[(step * 7) % lines.size()]);
            ASSERT_EQ(line->SetStart(at), Status::Ok);
            ASSERT_EQ(line->SetEnd(at + Vector3d(size(random), 0, 0)), Status::Ok);
        }
        if (step % 3 == 0) {
            const std::size_t gone = (step * 13 + 1) % lines.size();
            ASSERT_EQ(OpenForWrite<Line>(lines[gone])->Erase(), Status::Ok);
            lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(gone));
        }
        lines.push_back(AddLine(at, at + Vector3d(0, size(random), 0)));

        const Point2d corner(coordinate(random), coordinate(random));
        const Extents2d box(corner, {corner.x + 90, corner.y + 90});
        ObjectIdList expected;
        for (const ObjectId& id : OpenForRead<BlockRecord>(Db().ModelSpaceId())->EntityIds()) {
            auto entity = OpenForRead<Entity>(id);
            if (entity && Overlaps(*entity->GeomExtents(), box))
                expected.push_back(id);
        }
        EXPECT_EQ(index.Query(box), expected);
    }
    EXPECT_EQ(index.BuildCount(), 1);
}

TEST_F(SpatialIndexTest, AReferenceFollowsTheEditsOfItsBlockDefinition)
{
    ObjectId definition;
    {
        auto table = OpenForWrite<BlockTable>(Db().BlockTableId());
        definition = *table->Add(std::make_unique<BlockRecord>(L"PART"));
    }
    {
        auto block = OpenForWrite<BlockRecord>(definition);
        ASSERT_TRUE(block->AppendEntity(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0))));
    }
    const ObjectId reference =
        Append(std::make_unique<BlockReference>(Point3d(10, 10, 0), definition));
    (void)AddLine({-50, -50, 0}, {-40, -40, 0});
    SpatialIndex index(Db().ModelSpaceId());
    const Extents2d far({38, 9}, {42, 11});
    EXPECT_TRUE(index.Query(far).empty());

    {
        auto block = OpenForWrite<BlockRecord>(definition);
        ASSERT_TRUE(block->AppendEntity(std::make_unique<Line>(Point3d(1, 0, 0), Point3d(30, 0, 0))));
    }
    EXPECT_EQ(index.Query(far), ObjectIdList{reference});

    // A member changed in place (not appended) moves the reference's box as well.
    const Extents2d farther({68, 9}, {72, 11});
    EXPECT_TRUE(index.Query(farther).empty());
    {
        auto block = OpenForRead<BlockRecord>(definition);
        const ObjectId first = block->EntityIds().front();
        block.Close();
        auto line = OpenForWrite<Line>(first);
        ASSERT_TRUE(line);
        ASSERT_EQ(line->SetEnd(Point3d(60, 0, 0)), Status::Ok);
    }
    EXPECT_EQ(index.Query(farther), ObjectIdList{reference});
    EXPECT_EQ(index.BuildCount(), 1);
}

// Answers come in the order of the index's places; entities new to a followed index take them in
// the order they were added to the drawing, as a build gives them, whatever order their changes
// came in: a picture draws what it is given in that order, later parts over earlier ones.
TEST_F(SpatialIndexTest, AFollowedIndexAnswersInTheOrderABuiltOneGives)
{
    ObjectId definition;
    {
        auto table = OpenForWrite<BlockTable>(Db().BlockTableId());
        definition = *table->Add(std::make_unique<BlockRecord>(L"MARK"));
    }
    {
        auto block = OpenForWrite<BlockRecord>(definition);
        ASSERT_TRUE(
            block->AppendEntity(std::make_unique<Line>(Point3d(0, 0, 0), Point3d(1, 0, 0))));
    }
    (void)AddLine({-50, -50, 0}, {-40, -40, 0});
    SpatialIndex followed(Db().ModelSpaceId());
    const Extents2d all({-100, -100}, {100, 100});
    (void)followed.Query(all);

    // The definition changes first; the references to it come after a line of their own.
    {
        auto block = OpenForWrite<BlockRecord>(definition);
        ASSERT_TRUE(
            block->AppendEntity(std::make_unique<Line>(Point3d(0, 1, 0), Point3d(1, 1, 0))));
    }
    const ObjectId first = Append(std::make_unique<BlockReference>(Point3d(5, 5, 0), definition));
    const ObjectId line = AddLine({0, 0, 0}, {10, 10, 0});
    const ObjectId second = Append(std::make_unique<BlockReference>(Point3d(6, 6, 0), definition));

    const ObjectIdList answer = followed.Query(all);
    EXPECT_EQ(followed.BuildCount(), 1);
    SpatialIndex built(Db().ModelSpaceId());
    EXPECT_EQ(answer, built.Query(all));
    const auto at = [&](ObjectId id) { return std::find(answer.begin(), answer.end(), id); };
    EXPECT_LT(at(first), at(line));
    EXPECT_LT(at(line), at(second));
}

TEST_F(SpatialIndexTest, ManyChangesAtOnceBuildTheGridAgain)
{
    (void)AddLine({0, 0, 0}, {1, 1, 0});
    SpatialIndex index(Db().ModelSpaceId());
    (void)index.Query(Extents2d({0, 0}, {1, 1}));
    ObjectId last;
    for (int i = 0; i < 1200; ++i)
        last = AddLine({i * 2.0, 5, 0}, {i * 2.0 + 1, 6, 0});
    EXPECT_EQ(index.Query(Extents2d({2398.5, 5}, {2399.5, 6})), ObjectIdList{last});
    EXPECT_EQ(index.BuildCount(), 2);
}

// Commands set the current layer, colour and elevation around their work all the time: only the
// variables that can change a drawn entity's box (a dimension's size, the point display, the
// annotation scale) send the grid to be built again.
TEST_F(SpatialIndexTest, OnlyHeaderVariablesThatMoveEntitiesBuildTheGridAgain)
{
    const ObjectId line = AddLine({0, 0, 0}, {1, 1, 0});
    SpatialIndex index(Db().ModelSpaceId());
    (void)index.Query(Extents2d({0, 0}, {1, 1}));
    struct Case {
        const wchar_t* name;
        CodedValue value;
        int builds;  // after the change and a query
    };
    const Case cases[] = {
        {L"CLAYER", {8, std::wstring(L"0")}, 1},
        {L"CECOLOR", {62, std::int16_t{3}}, 1},
        {L"ELEVATION", {40, 100.0}, 1},
        {L"ANGBASE", {50, 0.5}, 1},
        {L"DIMSCALE", {40, 50.0}, 2},
        {L"PDSIZE", {40, 5.0}, 3},
        {L"CANNOSCALE", {2, std::wstring(L"1:1")}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << std::string(c.name, c.name + std::wcslen(c.name)));
        ASSERT_EQ(Db().SetHeaderVar(c.name, c.value), Status::Ok);
        EXPECT_EQ(index.Query(Extents2d({0, 0}, {1, 1})), ObjectIdList{line});
        EXPECT_EQ(index.BuildCount(), c.builds);
    }
}

}  // namespace
}  // namespace host
