// The level-change piece sets: the pieces' order, angles, slots of RackPieceTable and the riser
// piece's layer.
#include "tarvo/rack/rack_level_sets.h"

#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/rack/rack_fitting_state.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"

#include <cmath>
#include <memory>
#include <numbers>

namespace tarvo::rack {
namespace {

// Checks three routines that fill caller-supplied arrays with rack pieces joining two levels, and
// the RackPieceTable slots written alongside them. The fixture sets a 300 by 100 section for both
// main and branch, and each test sets the levels it needs, or places a part that carries them,
// before it calls a routine. The routines hand back raw references, which the tests take into
// unique_ptr before reading their block names, angles, layers or colours. The table and the level
// variables are shared state, so the expected values belong to the call just made.
class RackLevelSetsTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        builder.emplace();
        RackMainWidth = RackBranchWidth = 300;
        RackMainHeight = RackBranchHeight = 100;
    }
    void TearDown() override
    {
        // The builder goes before the base teardown, the reverse of SetUp, where it was made after
        // the base had been set up.
        builder.reset();
        TarvoTest::TearDown();
    }
    std::optional<kxcomn_test::RouteDrawingBuilder> builder;
};

std::wstring PrefixOf(const host::BlockReference* reference)
{
    // The prefix comes from the definition's name, so the definition has to be readable through
    // the reference's block record id. A name without a hyphen comes back whole, because find then
    // gives npos.
    const std::wstring name =
        host::OpenForRead<host::BlockRecord>(reference->BlockRecordId())->Name();
    return name.substr(0, name.find(L'-'));
}

double Degrees(const host::BlockReference* reference)
{
    // Rounding to whole degrees lets the tests compare with exact equality despite the conversion
    // from radians.
    return std::round(reference->RotationRad() * 180 / std::numbers::pi);
}

TEST_F(RackLevelSetsTest, SlopeSetsRisingAndFalling)
{
    for (const bool rising : {true, false}) {
        SCOPED_TRACE(rising);
        RackBranchLevel = 2500;
        RackRouteLevel = rising ? 3000 : 2000;
        host::BlockReference* refs[4] = {};
        std::wstring names[4];
        ASSERT_EQ(
            MakeRackSlopeSet(refs, 0, 0, rising, {0, 0, 0}, {-1000, 0, 0}, {0, 1000, 0}, names), 0);
        std::unique_ptr<host::BlockReference> owned[4];
        for (int i = 0; i < 4; ++i) {
            ASSERT_NE(refs[i], nullptr);
            // Each reference is owned as soon as it is known to exist, so the checks below can
            // fail without losing it.
            owned[i].reset(refs[i]);
        }
        EXPECT_EQ(PrefixOf(refs[0]), L"RBL");
        EXPECT_EQ(PrefixOf(refs[1]), L"RBSLU");
        EXPECT_EQ(PrefixOf(refs[2]), L"RBS");
        EXPECT_EQ(PrefixOf(refs[3]), L"RBSLD");
        // Rising: the up elbow to Q2 (90), the down elbow to Q1 (180); falling the other way.
        EXPECT_EQ(Degrees(refs[1]), rising ? 90.0 : 180.0);
        EXPECT_EQ(Degrees(refs[3]), rising ? 180.0 : 90.0);
        EXPECT_EQ(names[0], L"水平エルボ.csv");
        EXPECT_EQ(RackPieceTable[0].code, L"LJDF20");
        EXPECT_EQ(RackPieceTable[0].level, 2500.0);
        // Slot 2 holds the signed climb from branch to route: 3000 - 2500 = 500 when rising, 2000
        // - 2500 = -500 when falling. Slot 0 stays at the branch level and slot 3 at the route
        // level.
        EXPECT_EQ(RackPieceTable[2].count, rising ? 500.0 : -500.0);
        EXPECT_EQ(RackPieceTable[3].level, RackRouteLevel);
    }
}

TEST_F(RackLevelSetsTest, FortyFiveSetWithEqualLevelsTakesView6)
{
    RackBranchLevel = RackRouteLevel = 2500;
    host::BlockReference* refs[2] = {};
    std::wstring names[2];
    MakeRack45LevelChange({}, refs, 0, {0, 0, 0}, {1000, 0, 0}, {0, 1000, 0}, names);
    std::unique_ptr<host::BlockReference> a(refs[0]), b(refs[1]);
    ASSERT_TRUE(a && b);
    EXPECT_EQ(PrefixOf(refs[1]), L"RB45L");
    EXPECT_EQ(RackPieceTable[1].params[10], 6.0);
    EXPECT_EQ(names[1], L"自在接続エルボ.csv");
}

TEST_F(RackLevelSetsTest, RiseFromAPart)
{
    kxcomn_test::PartSpec stand;
    stand.name = L"RBST-1";
    stand.connectMarks = {{0, 0, 0}};
    stand.layer = L"STAND";
    stand.attributes = {{L"S401", L"2500"}, {L"S304", L"-300"}};
    // The second part differs from the first in its name alone; layer and attributes are the same.
    // The different outcome for layer and colour below therefore follows from the name prefix.
    kxcomn_test::PartSpec piece = stand;
    piece.name = L"RT-1";
    for (const auto& [spec, standLayer] : {std::pair{stand, true}, std::pair{piece, false}}) {
        SCOPED_TRACE(standLayer);
        const host::ObjectId part = builder->Place(spec);
        host::BlockReference* refs[2] = {};
        std::wstring names[2];
        MakeRackRiseFromPart(part, refs, 0, 1, {0, 0, 0}, {1000, 0, 0}, {0, 0, 0}, names);
        std::unique_ptr<host::BlockReference> a(refs[0]), b(refs[1]);
        ASSERT_TRUE(a && b);
        EXPECT_EQ(PrefixOf(refs[1]), L"RBSLU");
        // The start level is the sum of the two attributes, 2500 + (-300) = 2200, and the count is
        // the 300 left up to 2500.
        EXPECT_EQ(RackPieceTable[0].level, 2200.0);
        EXPECT_EQ(RackPieceTable[0].count, 300.0);
        if (standLayer) {
            EXPECT_EQ(a->Layer(), L"STAND");
        } else {
            EXPECT_EQ(a->ColorIndex(), 1);
        }
    }
}

}  // namespace
}  // namespace tarvo::rack
