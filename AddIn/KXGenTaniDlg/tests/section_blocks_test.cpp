// Section blocks: the hatch rule, blocks from an input outline, rounding, collinear points, and
// sections made from the walls round a picked block.
#include "AddIn/KXGenTaniDlg/records/section_records.h"
#include "AddIn/KXGenTaniDlg/sections/section_blocks.h"
#include "AddIn/KXGenTaniDlg/sections/walls_section.h"
#include "AddIn/KXGenTaniDlg/tests/gentani_test_support.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/format.h"
#include "host/base/paths.h"
#include "host/db/entities/hatch.h"
#include "host/db/entities/line.h"

#include <numbers>

namespace {

using gentani_test::At;
using gentani_test::XY;

// Walls are plain lines on wall layers, and a small block placed inside them stands for the block
// the user picks. CreateSectionFromWalls builds the section round it and also fills the global
// section state, while Read() turns the resulting block into values that tests can compare.
class SectionBlocks : public gentani_test::DrawingTest {
protected:
    host::ObjectId Wall(const XY& a, const XY& b, const wchar_t* layer = L"A31")
    {
        auto line = std::make_unique<host::Line>(At(a), At(b));
        EXPECT_EQ(line->SetLayer(layer), host::Status::Ok);
        return AddToModelSpace(std::move(line));
    }
    // A 4000 x 3000 room of four walls with a seed block inside.
    host::ObjectId RoomWithSeed(const XY& origin = {1000, 2000})
    {
        const double x = origin[0], y = origin[1];
        Wall({x, y}, {x + 4000, y});
        Wall({x + 4000, y}, {x + 4000, y + 3000});
        Wall({x + 4000, y + 3000}, {x, y + 3000});
        Wall({x, y + 3000}, {x, y});
        return Seed({x + 500, y + 500});
    }
    host::ObjectId Seed(const XY& at)
    {
        std::vector<std::unique_ptr<host::Entity>> members;
        members.push_back(std::make_unique<host::Line>(At({0, 0}), At({10, 0})));
        // The counter gives each seed a block name of its own, so one test can place several of
        // them.
        return AddReference(AddBlock(L"SEED" + std::to_wstring(++m_seeds), std::move(members)), at);
    }
    // The section block's members and its reference.
    struct Section {
        host::Point3d position;
        std::vector<host::Point2d> outline;
        std::wstring pattern;
        double patternScale = 0;
        std::wstring partName;
        // Position among the block's members, or -1 if there is none. Comparing the two indices
        // tells which was added first.
        int hatchIndex = -1;
        int outlineIndex = -1;
    };
    // This hides the fixture's own Read for extended data, so tests that want a record have to
    // write DrawingTest::Read.
    static Section Read(host::ObjectId sectionId)
    {
        Section s;
        auto ref = host::OpenForRead<host::BlockReference>(sectionId);
        EXPECT_TRUE(ref);
        // ASSERT macros need a function returning void, so the failure is noted above and the
        // empty result returned here.
        if (!ref)
            return s;
        s.position = ref->Position();
        EXPECT_EQ(ref->Layer(), KXLIGHTING_LAYER);
        wchar_t name[260] = {};
        EXPECT_EQ(KxComn_GetIDByBlockName(sectionId, name), 0);
        s.partName = name;
        auto block = host::OpenForRead<host::BlockRecord>(ref->BlockRecordId());
        int index = 0;
        for (const host::ObjectId id : block->EntityIds()) {
            if (auto hatch = host::OpenForRead<host::Hatch>(id)) {
                s.pattern = hatch->PatternName();
                s.patternScale = hatch->PatternScale();
                s.hatchIndex = index;
            }
            if (auto outline = host::OpenForRead<host::Polyline>(id)) {
                EXPECT_TRUE(outline->Closed());
                // The vertices are relative to the block's base point, so the place in the drawing
                // comes from the reference's position alone.
                for (int i = 0; i < outline->NumVerts(); ++i)
                    s.outline.push_back(outline->Point2dAt(i).value());
                s.outlineIndex = index;
            }
            ++index;
        }
        return s;
    }
    int m_seeds = 0;
};

TEST_F(SectionBlocks, TheHatchIsAnsi31AndAnotherPatternTakesFiveTimesTheScale)
{
    const struct {
        const wchar_t* pattern;
        double scale;
        // The pattern asked for changes the scale and not the pattern: ANSI31 keeps 100, SOLID
        // turns 100 into 500 and ANSI37 turns 2 into 10.
        double expected;
    } cases[] = {{L"ANSI31", 100, 100}, {L"SOLID", 100, 500}, {L"ANSI37", 2, 10}};
    for (const auto& c : cases) {
        // The expected scale goes into the block name, which gives H100, H500 and H10 and so keeps
        // the names apart.
        const host::ObjectId blockId = AddBlock(host::Format(L"H%g", c.expected), {});
        host::ObjectId hatchId;
        {
            auto open = host::OpenForWrite<host::BlockRecord>(blockId);
            hatchId = gentani::AddSectionHatch(*open, {{0, 0}, {100, 0}, {100, 100}, {0, 0}},
                                               {0, 0, 0, 0}, c.pattern, c.scale);
        }
        auto hatch = host::OpenForRead<host::Hatch>(hatchId);
        ASSERT_TRUE(hatch) << host::ToUtf8(c.pattern);
        EXPECT_EQ(hatch->PatternName(), L"ANSI31");
        EXPECT_DOUBLE_EQ(hatch->PatternScale(), c.expected);
        EXPECT_FALSE(hatch->IsAssociative());
        EXPECT_EQ(hatch->Layer(), KXLIGHTING_LAYER);
        EXPECT_EQ(hatch->NumLoops(), 1);
    }
}

TEST_F(SectionBlocks, AnInputOutlineGivesAnRklBlockWithHatchThenOutline)
{
    host::ObjectId id;
    double area = 0;
    ASSERT_EQ(gentani::CreateSectionBlock(id, {At({100, 200}), At({2100, 200}), At({2100, 1200})},
                                          area),
              0);
    const Section s = Read(id);
    EXPECT_EQ(s.partName.substr(0, 4), L"RKL-");
    gentani_test::ExpectNear(s.position, {100, 200});
    EXPECT_EQ(s.pattern, L"ANSI31");
    EXPECT_DOUBLE_EQ(s.patternScale, 100);
    EXPECT_LT(s.hatchIndex, s.outlineIndex);
    // Three input points and the first one repeated at the end. The second becomes (2100 - 100,
    // 200 - 200), as the first input point is the block's origin.
    ASSERT_EQ(s.outline.size(), 4u);
    EXPECT_DOUBLE_EQ(s.outline[1].x, 2000);
    EXPECT_DOUBLE_EQ(s.outline[1].y, 0);
    // The triangle's legs are 2000 and 1000, so the area is 1000000 in square drawing units, not
    // in square metres.
    EXPECT_NEAR(area, 1000000, 1e-6);
    host::ObjectId second;
    ASSERT_EQ(gentani::CreateSectionBlock(second, {At({0, 0}), At({10, 0}), At({10, 10})}, area), 0);
    EXPECT_NE(Read(second).partName, s.partName);
}

TEST_F(SectionBlocks, AReferenceThatCannotBeMadeLeavesNoDefinitionBehind)
{
    // A definition of another drawing cannot be referenced from the working one.
    host::ObjectId foreignBlock;
    // Declared outside the inner scope, because the foreign block's id is used until the end of
    // the test and needs its database alive.
    host::Database otherDb = host::Database::CreateDefault();
    {
        auto table = host::OpenForWrite<host::SymbolTable>(otherDb.BlockTableId());
        foreignBlock = table->Add(std::make_unique<host::BlockRecord>(L"RKL-0001")).value();
    }
    ASSERT_NE(foreignBlock.GetDatabase(), host::WorkingDatabase());
    EXPECT_TRUE(gentani::AddSectionReference(foreignBlock, At({0, 0})).IsNull());
    // The function erases the definition it was given when no reference can be made from it, so a
    // failed attempt leaves no unused block.
    EXPECT_TRUE(foreignBlock.IsErased());
}

TEST_F(SectionBlocks, MeasuresRoundHalfUpToTenTimesTheStep)
{
    EXPECT_DOUBLE_EQ(gentani::RoundByStep(4.004, 0.001), 4.0);
    // With a step of 0.001 the result is a multiple of 0.01: 4.004 is 400.4 hundredths and goes
    // down, 4.005 is 400.5 and goes up. A double cannot hold 4.005 exactly, yet it must still
    // round up.
    EXPECT_DOUBLE_EQ(gentani::RoundByStep(4.005, 0.001), 4.01);
    // A step of 0 rounds to whole numbers instead of dividing by zero.
    EXPECT_DOUBLE_EQ(gentani::RoundByStep(2.5, 0), 3.0);
    EXPECT_DOUBLE_EQ(gentani::RoundToStep(12.3456, 0.001), 12.35);
}

TEST_F(SectionBlocks, CollinearPointsAreRemoved)
{
    // The points form a ring without a repeated end point, so the first and last are neighbours
    // too and are tested like the rest.
    const auto kept = gentani::RemoveCollinearVertices(
        {At({2000, 0}), At({4000, 0}), At({4000, 3000}), At({0, 3000}), At({0, 0})});
    ASSERT_EQ(kept.size(), 4u);
    // The first point lay on the run from the last to the second: it goes.
    gentani_test::ExpectNear(kept[0], {4000, 0});
    gentani_test::ExpectNear(kept[3], {0, 0});
}

TEST_F(SectionBlocks, FourWallsRoundTheBlockGiveAFourCornerSectionAtTheLowerLeft)
{
    const host::ObjectId seed = RoomWithSeed();
    host::ObjectId id;
    ASSERT_EQ(gentani::CreateSectionFromWalls(seed, false, {}, host::Matrix3d(), id), 0);
    const Section s = Read(id);
    gentani_test::ExpectNear(s.position, {1000, 2000});
    ASSERT_EQ(s.outline.size(), 4u);
    EXPECT_EQ(s.pattern, L"ANSI31");
    EXPECT_LT(s.outlineIndex, s.hatchIndex);
    EXPECT_EQ(s.partName.substr(0, 4), L"RKL-");
    // Just the sets of coordinates are checked, as neither the starting corner nor the direction
    // is fixed here. They are relative to the lower-left corner, so they are 0 or the full side.
    for (const host::Point2d& p : s.outline) {
        EXPECT_TRUE(p.x == 0 || p.x == 4000) << p.x;
        EXPECT_TRUE(p.y == 0 || p.y == 3000) << p.y;
    }
    EXPECT_DOUBLE_EQ(gentani::Section().widthM, 4.0);
    EXPECT_DOUBLE_EQ(gentani::Section().depthM, 3.0);
    EXPECT_DOUBLE_EQ(gentani::Section().areaM2, 12.0);
    // A section made from walls records the angle alone. One made from a room also carries the
    // room's handle and height.
    EXPECT_EQ(DrawingTest::Read(id, gentani::kAutoCreateApp), host::StringList{L"0.0"});
}

TEST_F(SectionBlocks, MeasuresOfAnOddRoomAreRoundedToHundredths)
{
    Wall({0, 0}, {3333, 0});
    Wall({3333, 0}, {3333, 2222});
    Wall({3333, 2222}, {0, 2222});
    Wall({0, 2222}, {0, 0});
    host::ObjectId id;
    ASSERT_EQ(gentani::CreateSectionFromWalls(Seed({100, 100}), false, {}, host::Matrix3d(), id), 0);
    EXPECT_DOUBLE_EQ(gentani::Section().widthM, 3.33);
    EXPECT_DOUBLE_EQ(gentani::Section().depthM, 2.22);
    // The area comes from the unrounded sides: 3.333 x 2.222 is 7.4059 and rounds to 7.41, whereas
    // 3.33 x 2.22 would have given 7.39.
    EXPECT_DOUBLE_EQ(gentani::Section().areaM2, 7.41);
}

struct WallCase {
    const char* name;
    std::vector<std::array<XY, 2>> walls;
    int expected;
    // Looked at when the expected result is 0; a failing layout must leave the section id null
    // instead.
    std::size_t corners;
};

TEST_F(SectionBlocks, WallLayoutsGiveTheirResults)
{
    // The five lines of the first case still give four corners, as the joint at (2000, 0) lies on
    // a straight run and is removed. A gap of 0.8 is bridged, one of 2 leaves the loop open and
    // gives -6.
    const WallCase cases[] = {
        {"split collinear wall",
         {{XY{0, 0}, XY{2000, 0}}, {XY{2000, 0}, XY{4000, 0}}, {XY{4000, 0}, XY{4000, 3000}},
          {XY{4000, 3000}, XY{0, 3000}}, {XY{0, 3000}, XY{0, 0}}},
         0, 4},
        {"gap within one unit",
         {{XY{0, 0}, XY{4000, 0}}, {XY{4000.8, 0}, XY{4000, 3000}}, {XY{4000, 3000}, XY{0, 3000}},
          {XY{0, 3000}, XY{0, 0}}},
         0, 4},
        {"gap over one unit",
         {{XY{0, 0}, XY{4000, 0}}, {XY{4002, 0}, XY{4000, 3000}}, {XY{4000, 3000}, XY{0, 3000}},
          {XY{0, 3000}, XY{0, 0}}},
         -6, 0},
        {"walls drawn either way",
         {{XY{4000, 0}, XY{0, 0}}, {XY{4000, 0}, XY{4000, 3000}}, {XY{0, 3000}, XY{4000, 3000}},
          {XY{0, 3000}, XY{0, 0}}},
         0, 4},
    };
    for (const WallCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts a fresh drawing for each case, otherwise the walls of the one before would join
        // in the search.
        SetUp();
        for (const auto& w : c.walls)
            Wall(w[0], w[1]);
        host::ObjectId id;
        EXPECT_EQ(gentani::CreateSectionFromWalls(Seed({300, 300}), false, {}, host::Matrix3d(), id),
                  c.expected);
        if (c.expected == 0)
            EXPECT_EQ(Read(id).outline.size(), c.corners);
        else
            EXPECT_TRUE(id.IsNull());
    }
}

TEST_F(SectionBlocks, NoWallsOrNoBlockSayWhy)
{
    host::ObjectId id;
    // The host's selection of the whole drawing fails when nothing matches.
    EXPECT_EQ(gentani::CreateSectionFromWalls(Seed({0, 0}), false, {}, host::Matrix3d(), id), -3);
    Wall({0, 0}, {10, 0}, L"OTHER");
    const host::ObjectId wall = Wall({0, 0}, {10, 0});
    // The picked entity is a line and not a block reference, which is told apart from the null id
    // of the next call.
    EXPECT_EQ(gentani::CreateSectionFromWalls(wall, false, {}, host::Matrix3d(), id), -2);
    EXPECT_EQ(gentani::CreateSectionFromWalls({}, false, {}, host::Matrix3d(), id), -1);
    // The call says that the pick lies in a container, but the container given is a line, so there
    // is no block to search.
    EXPECT_EQ(gentani::CreateSectionFromWalls(Seed({0, 0}), true, wall, host::Matrix3d(), id), -10);
}

TEST_F(SectionBlocks, TwoWallsOfOneBlockCannotBothBeUsed)
{
    // Two walls of the loop sit in one block reference: once one is used the block is gone.
    std::vector<std::unique_ptr<host::Entity>> members;
    auto a = std::make_unique<host::Line>(At({4000, 0}), At({4000, 3000}));
    (void)a->SetLayer(L"A31");
    auto b = std::make_unique<host::Line>(At({0, 3000}), At({0, 0}));
    (void)b->SetLayer(L"A31");
    members.push_back(std::move(a));
    members.push_back(std::move(b));
    const host::ObjectId walls = AddReference(AddBlock(L"WALLS", std::move(members)));
    (void)host::OpenForWrite<host::Entity>(walls)->SetLayer(L"A31");
    Wall({0, 0}, {4000, 0});
    Wall({4000, 3000}, {0, 3000});
    host::ObjectId id;
    // The loop needs both the right and the left wall, which share one reference. With the second
    // one unavailable it cannot close, and the result is the same as for an open gap.
    EXPECT_EQ(gentani::CreateSectionFromWalls(Seed({2000, 100}), false, {}, host::Matrix3d(), id),
              -6);
}

TEST_F(SectionBlocks, WallsInsideARotatedContainerGiveItsAngle)
{
    std::vector<std::unique_ptr<host::Entity>> members;
    const std::array<std::array<XY, 2>, 4> walls = {
        {{XY{0, 0}, XY{4000, 0}}, {XY{4000, 0}, XY{4000, 3000}}, {XY{4000, 3000}, XY{0, 3000}},
         {XY{0, 3000}, XY{0, 0}}}};
    for (const auto& w : walls) {
        auto line = std::make_unique<host::Line>(At(w[0]), At(w[1]));
        (void)line->SetLayer(L"A41_31");
        members.push_back(std::move(line));
    }
    std::vector<std::unique_ptr<host::Entity>> seedMembers;
    seedMembers.push_back(std::make_unique<host::Line>(At({0, 0}), At({1, 0})));
    const host::ObjectId seedBlock = AddBlock(L"SEEDX", std::move(seedMembers));
    auto seed = std::make_unique<host::BlockReference>(At({500, 500}), seedBlock);
    members.push_back(std::move(seed));
    const host::ObjectId plan = AddBlock(L"PLAN", std::move(members));
    const host::ObjectId container = AddReference(plan, {10000, 0}, std::numbers::pi / 2);
    host::ObjectId seedInside;
    // The seed's id is that of the member inside PLAN, as a nested pick would deliver it. It is
    // the one block reference there, the walls being lines.
    for (const host::ObjectId id : host::OpenForRead<host::BlockRecord>(plan)->EntityIds())
        if (host::OpenForRead<host::BlockReference>(id))
            seedInside = id;
    // Walls and seed have coordinates of the plan, and this matrix takes them to the drawing: (x,
    // y) becomes (10000 - y, x).
    const host::Matrix3d transform = host::OpenForRead<host::BlockReference>(container)->BlockTransform();
    host::ObjectId id;
    ASSERT_EQ(gentani::CreateSectionFromWalls(seedInside, true, container, transform, id), 0);
    EXPECT_EQ(DrawingTest::Read(id, gentani::kAutoCreateApp), host::StringList{L"90.0"});
    // Turned by 90 degrees about (10000, 0): the room spans x 7000..10000, y 0..4000.
    gentani_test::ExpectNear(Read(id).position, {7000, 0}, 1e-6);
    EXPECT_DOUBLE_EQ(gentani::Section().widthM, 3.0);
    EXPECT_DOUBLE_EQ(gentani::Section().depthM, 4.0);
}

}  // namespace

namespace {

using gentani_test::At;

// Walls of an architect's plan attached as an external reference turned by 90 degrees.
class WallsInAReference : public gentani_test::DrawingTest {};

TEST_F(WallsInAReference, GiveASectionWhereTheReferenceShowsThemAndItsAngle)
{
    host::Database plan = host::Database::CreateDefault();
    {
        auto space = host::OpenForWrite<host::BlockRecord>(plan.ModelSpaceId());
        // The first corner is repeated at the end, so four segments can be drawn without wrapping
        // the index.
        const double c[5][2] = {{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}, {0, 0}};
        for (int i = 0; i < 4; ++i) {
            auto line = std::make_unique<host::Line>(At({c[i][0], c[i][1]}),
                                                     At({c[i + 1][0], c[i + 1][1]}));
            (void)line->SetLayer(L"A42");
            (void)space->AppendEntity(std::move(line));
        }
        // A diagonal through the room's corner on a layer that does not count as wall. If it were
        // taken, the loop would not come out as a plain rectangle.
        auto other = std::make_unique<host::Line>(At({0, 0}), At({100, 100}));
        (void)other->SetLayer(L"A43");
        (void)space->AppendEntity(std::move(other));
    }
    ASSERT_EQ(host::dxf::Write(plan, Folder() / "plan.dxf").status(), host::Status::Ok);
    // The reference's path has no folder, so the plan is found beside the drawing, which therefore
    // needs a file name in the same folder.
    Db().SetFileName(host::PathToText(Folder() / "office.dxf"));
    auto block = std::make_unique<host::BlockRecord>(L"PLAN");
    // The stored path ends in .dwg while the file on disk is plan.dxf, so the search has to try
    // the other extension as well.
    ASSERT_EQ(block->SetPathName(L"plan.dwg"), host::Status::Ok);
    ASSERT_EQ(block->SetBlockFlags(host::block_flags::kExternalReference), host::Status::Ok);
    host::ObjectId planBlock;
    {
        auto table = host::OpenForWrite<host::SymbolTable>(Db().BlockTableId());
        planBlock = table->Add(std::move(block)).value();
    }
    const host::ObjectId container = AddReference(planBlock, {10000, 0}, std::numbers::pi / 2);
    // The block picked in the reference: one of this drawing standing for it.
    std::vector<std::unique_ptr<host::Entity>> members;
    members.push_back(std::make_unique<host::Line>(At({0, 0}), At({1, 0})));
    // The position is read as one in the plan's coordinates: the transform takes (500, 500) to
    // (9500, 500), which lies inside the turned room.
    const host::ObjectId seed = AddReference(AddBlock(L"SEED", std::move(members)), {500, 500});
    const host::Matrix3d transform =
        host::OpenForRead<host::BlockReference>(container)->BlockTransform();
    host::ObjectId id;
    ASSERT_EQ(gentani::CreateSectionFromWalls(seed, true, container, transform, id), 0);
    EXPECT_EQ(Read(id, gentani::kAutoCreateApp), host::StringList{L"90.0"});
    gentani_test::ExpectNear(host::OpenForRead<host::BlockReference>(id)->Position(), {7000, 0},
                             1e-6);
}

}  // namespace
