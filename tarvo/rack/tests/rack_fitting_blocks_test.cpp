// The rack fitting blocks: names, contents, connection points and rotation of the references the
// builders make, their fallbacks, the riser piece's layer and the elbow and size-change pair.
#include "tarvo/rack/rack_fitting_blocks.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/rack/rack_fitting_state.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/point_entity.h"
#include "host/db/open.h"

#include <cmath>
#include <functional>
#include <memory>
#include <numbers>

namespace tarvo::rack {
namespace {

// The builders read the sizes and the route level from variables outside the fixture, so SetUp
// sets them again for each test. They hand back a new reference through a raw pointer, and each
// test takes ownership of it in a unique_ptr. The checks then read the block definition behind
// that reference.
class RackFittingBlocksTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        builder.emplace();
        RackMainWidth = RackBranchWidth = 300;
        RackMainHeight = RackBranchHeight = 100;
        RackRouteLevel = 2500;
    }
    void TearDown() override
    {
        builder.reset();
        TarvoTest::TearDown();
    }
    std::optional<kxcomn_test::RouteDrawingBuilder> builder;
};

std::wstring BlockName(const host::BlockReference& reference)
{
    return host::OpenForRead<host::BlockRecord>(reference.BlockRecordId())->Name();
}

// Collects the points on the connection layer. Their positions are those in the block definition,
// so their distance from (0,0) is the distance from the insertion point, whatever the position of
// the reference.
std::vector<host::Point3d> ConnectMarks(const host::BlockReference& reference)
{
    std::vector<host::Point3d> marks;
    auto block = host::OpenForRead<host::BlockRecord>(reference.BlockRecordId());
    for (const host::ObjectId id : block->EntityIds())
        if (auto point = host::OpenForRead<host::PointEntity>(id);
            point && point->Layer() == KXCONECT_LAYER)
            marks.push_back(point->Position());
    return marks;
}

TEST_F(RackFittingBlocksTest, ElbowAtAPlanCorner)
{
    host::BlockReference* raw = nullptr;
    host::Point3d ends[2];
    ASSERT_EQ(MakeRackElbowBlock(raw, 0, 0, {0, 0, 0}, {5000, 0, 0}, {5000, 4000, 0}, ends), 0);
    std::unique_ptr<host::BlockReference> reference(raw);
    // rfind with position 0 matches only at the very start of the name, so this is a prefix test.
    EXPECT_EQ(BlockName(*reference).rfind(L"RBL-", 0), 0u);
    EXPECT_EQ(RackFittingCode, L"LJDF20");
    EXPECT_EQ(ConnectMarks(*reference).size(), 2u);
    EXPECT_EQ(reference->Position().x, 5000.0);
    // The ends lie on the two legs, in drawing coordinates.
    for (const host::Point3d& end : ends) {
        // Either leg is accepted for either end, so the order in which the ends come back is not
        // fixed here.
        const bool onFirst = std::fabs(end.y) < 1e-6 && end.x < 5000;
        const bool onSecond = std::fabs(end.x - 5000) < 1e-6 && end.y > 0;
        EXPECT_TRUE(onFirst || onSecond) << end.x << "," << end.y;
    }
}

TEST_F(RackFittingBlocksTest, SharpCornerFallsBackToTheArc)
{
    host::BlockReference* raw = nullptr;
    host::Point3d ends[2];
    // The corner is at the origin, and its legs to (1000,0) and (1000,500) are only about 26.6
    // degrees apart. The result is -1, yet a reference is still made, so a caller must take
    // ownership of it even then.
    EXPECT_EQ(MakeRackElbowBlock(raw, 0, 0, {1000, 0, 0}, {0, 0, 0}, {1000, 500, 0}, ends), -1);
    std::unique_ptr<host::BlockReference> reference(raw);
    ASSERT_TRUE(reference);
    const auto marks = ConnectMarks(*reference);
    ASSERT_EQ(marks.size(), 2u);
    for (const host::Point3d& m : marks)
        EXPECT_NEAR(std::hypot(m.x, m.y), 200.0, 1e-6);
    // The ends are in drawing coordinates, but with the corner at the origin their length is again
    // the distance from the corner.
    EXPECT_NEAR(std::hypot(ends[1].x, ends[1].y), 200.0, 1e-6);
    EXPECT_EQ(reference->RotationRad(), 0.0);
}

TEST_F(RackFittingBlocksTest, BuildersNameTheirBlocks)
{
    // The builders take different arguments, so each is wrapped in a lambda with one common
    // signature, and the loop can check them all alike.
    struct Case {
        const wchar_t* prefix;
        std::function<int(host::BlockReference*&)> build;
    } cases[] = {
        {L"RBHP-",
         [](host::BlockReference*& r) {
             return MakeRackReducerBlock(r, 0, {0, 0, 0}, 90, 0);
         }},
        {L"RBSLD-",
         [](host::BlockReference*& r) {
             return MakeRackDownElbowBlock(r, 0, 90, {0, 0, 0});
         }},
        {L"RBSLU-",
         [](host::BlockReference*& r) {
             return MakeRackUpElbowBlock(r, 1, 90, {0, 0, 0});
         }},
        {L"RB45L-",
         [](host::BlockReference*& r) {
             return MakeRack45Block(r, 0, 1, 45, {0, 0, 0});
         }},
    };
    for (const Case& c : cases) {
        // Copies the wide prefix character by character, which works because the prefixes are
        // plain ASCII.
        SCOPED_TRACE(std::string(c.prefix, c.prefix + std::wcslen(c.prefix)));
        host::BlockReference* raw = nullptr;
        ASSERT_EQ(c.build(raw), 0);
        std::unique_ptr<host::BlockReference> reference(raw);
        EXPECT_EQ(BlockName(*reference).rfind(c.prefix, 0), 0u);
        // Only the presence of connection points is checked, not their number.
        EXPECT_FALSE(ConnectMarks(*reference).empty());
    }
}

TEST_F(RackFittingBlocksTest, RiserPieceOnTheRiserLayer)
{
    host::BlockReference* raw = nullptr;
    ASSERT_EQ(MakeRackRiserPieceBlock(raw, 0, 0, {0, 0, 0}, true, false, L"", 3), 0);
    std::unique_ptr<host::BlockReference> reference(raw);
    EXPECT_EQ(BlockName(*reference).rfind(L"RBS-", 0), 0u);
    EXPECT_EQ(reference->ColorIndex(), 1);
    auto block = host::OpenForRead<host::BlockRecord>(reference->BlockRecordId());
    // Counts the entities that were checked, so that a definition without any outline cannot pass.
    int outline = 0;
    for (const host::ObjectId id : block->EntityIds()) {
        auto entity = host::OpenForRead<host::Entity>(id);
        // Connection points and hidden lines keep layers of their own; whatever else is in the
        // definition has to be on the riser layer.
        if (entity->Layer() != KXCONECT_LAYER && entity->Layer() != KXHIDE_LAYER) {
            EXPECT_EQ(entity->Layer(), STANDPIPE_LAYER);
            ++outline;
        }
    }
    EXPECT_GT(outline, 0);
}

TEST_F(RackFittingBlocksTest, PairPutsTheReducerOnTheSecondLeg)
{
    // Differs from the main width of 300, so the corner needs a size change as well as an elbow.
    RackBranchWidth = 200;
    host::BlockReference* elbowRaw = nullptr;
    host::BlockReference* reducerRaw = nullptr;
    // The corner comes first here, followed by a point on each leg, whereas MakeRackElbowBlock
    // takes the corner between the two.
    ASSERT_EQ(MakeRackElbowReducerPair(elbowRaw, reducerRaw, 0, 0, {0, 0, 0}, {-3000, 0, 0},
                                       {0, 3000, 0}, 1),
              0);
    std::unique_ptr<host::BlockReference> elbow(elbowRaw), reducer(reducerRaw);
    ASSERT_TRUE(elbow && reducer);
    // Slot 0 records the elbow and slot 1 the reducer, in the order of the two output pointers.
    EXPECT_EQ(RackPieceTable[0].code, L"LJDF20");
    EXPECT_EQ(RackPieceTable[0].params[0], 200.0) << "the elbow at the branch size";
    EXPECT_EQ(RackPieceTable[0].level, 2500.0);
    EXPECT_EQ(RackPieceTable[1].code, L"LJDF10");
    EXPECT_EQ(RackMainWidth, 300) << "the main size is restored";
    // The second leg runs from the origin up to (0,3000), so the reducer has X 0, a positive Y and
    // a rotation of 90 degrees.
    EXPECT_NEAR(reducer->Position().x, 0.0, 1e-6);
    EXPECT_GT(reducer->Position().y, 0.0);
    EXPECT_NEAR(reducer->RotationRad(), std::numbers::pi / 2, 1e-9);
}

// Tee and cross legs that no generated fitting serves get the plain symbol: one connection point
// 200 out along each leg.
TEST_F(RackFittingBlocksTest, TeeAndCrossFallBackToThePlainSymbols)
{
    // A cross is given only three legs. The rows fit a fourth leg opposite the second: with the
    // second at (0,-1000) it is (0,1000), a free direction, but with the second at (1000,0) it is
    // (-1000,0), which the first leg already takes. The marks of 0 in the generated rows are not
    // read.
    struct Case {
        const char* name;
        bool cross;
        host::Point3d first, second, third;
        std::size_t marks;
        bool generated;
    } cases[] = {
        {"tee at right angles", false, {-1000, 0, 0}, {1000, 0, 0}, {0, -1000, 0}, 0, true},
        {"tee at 45 degrees", false, {1000, 0, 0}, {0, 1000, 0}, {1000, 1000, 0}, 3, false},
        {"cross at right angles", true, {-1000, 0, 0}, {0, -1000, 0}, {1000, 0, 0}, 0, true},
        {"cross whose fourth leg is the first", true, {-1000, 0, 0}, {1000, 0, 0}, {0, 1000, 0},
         4, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        host::BlockReference* raw = nullptr;
        const host::Point3d centre{0, 0, 0};
        // The fallback also answers 0, unlike the elbow's -1, so the return value does not tell a
        // caller which of the two was drawn.
        ASSERT_EQ(c.cross ? MakeRackCrossBlock(raw, 0, c.first, centre, c.second, c.third, false)
                          : MakeRackTeeBlock(raw, 0, c.first, centre, c.second, c.third, 0),
                  0);
        std::unique_ptr<host::BlockReference> reference(raw);
        ASSERT_TRUE(reference);
        // The generated fitting and the plain symbol share the same name prefix, so the name does
        // not tell them apart either.
        EXPECT_EQ(BlockName(*reference).rfind(c.cross ? L"RBC-" : L"RBTH-", 0), 0u);
        const auto marks = ConnectMarks(*reference);
        if (c.generated) {
            EXPECT_EQ(RackFittingCode, c.cross ? L"LJDF7B" : L"LJDF50");
            EXPECT_EQ(marks.size(), c.cross ? 4u : 3u);
            continue;
        }
        // Asserted before the distances, because the loop below would pass without checking
        // anything if there were no marks.
        ASSERT_EQ(marks.size(), c.marks);
        for (const host::Point3d& m : marks)
            EXPECT_NEAR(std::hypot(m.x, m.y), 200.0, 1e-6);
        EXPECT_EQ(reference->RotationRad(), 0.0);
    }
}

}  // namespace
}  // namespace tarvo::rack
