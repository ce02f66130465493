// The flexible-duct plan symbol blocks: the common frame (names, rotation, connection points,
// failures), the shape-program fillers with their angle rules, and the group drawing.
#include "tarvo/flexduct/symbols/flex_symbol_blocks.h"

#include "group_list_builder.h"
#include "kxcomn/data/layer_names.h"
#include "kxcomn/data/points_angles.h"
#include "symbol_block_fixture.h"
#include "tarvo/flexduct/kduct/kduct_state.h"
#include "tarvo/flexduct/kduct/kduct_tables.h"
#include "tarvo/flexduct/symbols/flex_corner_sets.h"
#include "tarvo/flexduct/symbols/flex_group_fillers.h"
#include "tarvo/flexduct/symbols/flex_junction_blocks.h"
#include "tarvo/flexduct/symbols/flex_length_probes.h"
#include "tarvo/flexduct/symbols/flex_level_blocks.h"
#include "tarvo/flexduct/symbols/flex_level_fillers.h"
#include "tarvo/flexduct/symbols/flex_level_placers.h"
#include "tarvo/flexduct/symbols/flex_riser_tee_block.h"
#include "tarvo/flexduct/symbols/flex_shape_calculators.h"
#include "tarvo/standin/stand_ins.h"

#include "host/db/entities/line.h"
#include "host/ui/transcript.h"
#include "hostutil/blocks_core.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace tarvo::testing {
namespace {

using Kind = DrawnEntity::Kind;

// Radians per degree: dividing radians by it gives degrees and multiplying degrees by it gives
// radians. Exact comparisons write expected rotations as 90.0 * kDeg, so the product under test
// must come from whole degrees to match.
constexpr double kDeg = std::numbers::pi / 180.0;

// A group of an outline line and connection points at (100, 0) and (-100, 0), and what the
// calculator answers with it.
struct ShapeCalcScript {
    // Copied into the call on every run. With 0 the calculator stops before it builds a group, but
    // it has already written angleDeg and the flag, so a test can check that a failed call's angle
    // is ignored.
    int success = 1;
    double angleDeg = 0.0;
    int flagAfter = -1;  // -1 leaves the call's flag
    int calls = 0;
    // The call as it came in, copied before the script changes anything. Tests therefore read what
    // the filler asked for, such as its kind, flag and directions, not what the calculator
    // answered.
    KDuctShapeCall last;
    std::vector<host::Point3d> ports = {host::Point3d(100, 0, 0), host::Point3d(-100, 0, 0)};
    // Zero is a real direction, so "leave it alone" has to be a negative number. The four entries
    // are independent, and a test may script the first three and leave the fourth.
    double directionsAfter[4] = {-1, -1, -1, -1};  // -1 leaves the call's
} g_shapeCalc;

// Plays the calculator that the fillers call. It records the request, writes the scripted success,
// angle and flag, and on success hands back a group list of one outline line followed by the ports
// in their order. That order matters, because the fillers take their connection points by position
// in the list.
void ScriptedShapeCalculator(KDuctShapeCall& call)
{
    ++g_shapeCalc.calls;
    g_shapeCalc.last = call;
    call.success = g_shapeCalc.success;
    call.angleDeg = g_shapeCalc.angleDeg;
    // Written before the success check, so it reaches the caller on failure too. A negative script
    // value keeps the flag that the filler passed in.
    if (g_shapeCalc.flagAfter >= 0)
        call.flag = g_shapeCalc.flagAfter;
    if (call.success == 0)
        return;
    KXEntity line{};
    line.kind = ductform::kKindLine;
    line.value[3] = 50.0;
    // Appending to a null list starts a new one, and the returned head is kept in the call. The
    // points below are appended to that head, and the group each append returns is marked there as
    // a connection.
    call.groups = KXGrpAppendEntity(nullptr, &line);
    call.groups->meaning = ductform::kMeanOutline;
    for (int i = 0; i < 4; ++i)
        if (g_shapeCalc.directionsAfter[i] >= 0)
            call.d[i] = g_shapeCalc.directionsAfter[i];
    // An empty port list is still a success: the caller gets an outline with no connection points,
    // which is a different case from a failed calculator.
    for (const host::Point3d& port : g_shapeCalc.ports) {
        KXEntity point{};
        point.kind = ductform::kKindPoint;
        point.value[0] = port.x;
        point.value[1] = port.y;
        KXGrpAppendEntity(call.groups, &point)->meaning = ductform::kMeanConnection;
    }
}

// Shared set-up for the block tests. The engine state, the calculator and its script are all
// global, so they are reset around each test. The symbol length and bend radius of 200 are where
// the 200s in the expected hand-drawn points come from: an arm along 90 degrees from (1000, 500)
// ends at (1000, 700).
class FlexSymbolBlocks : public SymbolBlockTest {
protected:
    void SetUp() override
    {
        // A fatal failure inside the base SetUp returns from that function alone. The macro makes
        // this one return as well, so nothing below runs on a half-prepared drawing.
        ASSERT_NO_FATAL_FAILURE(SymbolBlockTest::SetUp());
        duct::flex::ResetKDuctEngineState();
        // This has to follow the reset, which would otherwise wipe the two lengths again.
        duct::flex::KDuctEngine().symbolLength = 200.0;
        duct::flex::KDuctEngine().bendRadius = 200;
        g_shapeCalc = {};
        KDuctCore_SetShapeCalculator(ScriptedShapeCalculator);
    }
    void TearDown() override
    {
        // The calculator is registered globally and would still be in place for the next test in
        // the same process. Clearing comes before the base teardown, in the reverse order of
        // SetUp.
        KDuctCore_SetShapeCalculator({});
        duct::flex::ResetKDuctEngineState();
        SymbolBlockTest::TearDown();
    }
    static double RotationDeg(const host::BlockReference& reference)
    {
        return reference.RotationRad() / kDeg;
    }
    std::unique_ptr<host::BlockReference> ref_;
    host::Point3d c1_, c2_;
    // Away from the origin and with different x and y, so a point that was not moved by the
    // insertion point, or whose coordinates were swapped, fails the comparison.
    const host::Point3d at_{1000, 500, 0};
};

// --- the frame ---

TEST_F(FlexSymbolBlocks, TwoElbowsTwoNamesAndReferencesOutsideAnyDatabase)
{
    std::unique_ptr<host::BlockReference> other;
    ASSERT_EQ(KDuctCore_MakeElbowSymbol(ref_, 0, 0, 0, at_, 0, 90, c1_, c2_, 0, 0), 0);
    ASSERT_EQ(KDuctCore_MakeElbowSymbol(other, 0, 0, 0, at_, 0, 90, c1_, c2_, 0, 0), 0);
    ASSERT_TRUE(ref_ && other);
    const std::wstring first = NameOf(*ref_), second = NameOf(*other);
    EXPECT_TRUE(IsCounterName(first, L"RBL")) << first;
    EXPECT_TRUE(IsCounterName(second, L"RBL")) << second;
    // Both elbows are made from identical arguments, so the names can differ only through the
    // counter behind the prefix. Equal requests do not share one definition.
    EXPECT_NE(first, second);
    EXPECT_EQ(ref_->GetDatabase(), nullptr);
    EXPECT_TRUE(ref_->Id().IsNull());
    EXPECT_NEAR(ref_->ScaleFactors().sx, 1.0, 1e-12);
    // Hand-drawn: connection points are the tangent points moved by the insertion point.
    EXPECT_TRUE(Near(c1_, 1200, 500));
    // The second direction is 90 degrees, so the tangent point is (0, 200) in the block and (1000,
    // 700) in the drawing.
    EXPECT_TRUE(Near(c2_, 1000, 700));
    EXPECT_EQ(RotationDeg(*ref_), 0.0);
}

TEST_F(FlexSymbolBlocks, FillerAngleTurnsTheReferenceByWholeDegrees)
{
    // The offset's angle from the group is its direction (side value set).
    ASSERT_EQ(KDuctCore_MakeOffsetSymbol(ref_, 1, 0, 0, 1, at_, 89.6, c1_, c2_, 1, 0, 0), 0);
    // 89.6 is rounded to 90 before it is turned into radians. The comparison is nearly exact, so a
    // rotation left at 89.6 degrees would fail it.
    EXPECT_DOUBLE_EQ(ref_->RotationRad(), 90.0 * kDeg);
    // The first two group points moved by the insertion point, not turned.
    EXPECT_TRUE(Near(c1_, 1100, 500));
    // 1000 - 100 = 900 with y unchanged. Had the pair been turned by the 90 degrees as well, it
    // would have landed on (1000, 600) and (1000, 400).
    EXPECT_TRUE(Near(c2_, 900, 500));
    EXPECT_TRUE(IsCounterName(NameOf(*ref_), L"RBMS"));
}

TEST_F(FlexSymbolBlocks, ElbowFromTheGroupAtTheCalculatorsAngle)
{
    g_shapeCalc.angleDeg = 89.6;
    // The 1 after the connection points asks for the shape calculator, and the 0 used in the
    // earlier elbow test asks for the hand-drawn elbow. The directions 0 and 90 play no part in
    // the reference's rotation here: that comes from the scripted 89.6.
    ASSERT_EQ(KDuctCore_MakeElbowSymbol(ref_, 0, 0, 0, at_, 0, 90, c1_, c2_, 1, 0), 0);
    EXPECT_DOUBLE_EQ(ref_->RotationRad(), 90.0 * kDeg);
    EXPECT_EQ(g_shapeCalc.last.kind, KDuctFillKind::Elbow);
    // The arrangement point and the group's line and points are in the definition.
    const auto drawn = DefinitionOf(*ref_);
    EXPECT_EQ(OnLayer(KXARRANGE_LAYER).size(), 1u);
    EXPECT_EQ(OnLayer(KXCONECT_LAYER).size(), 2u);
}

TEST_F(FlexSymbolBlocks, VerticalElbowNeverTurned)
{
    // An angle that would be visible if the frame passed it on. The loop makes the block both by
    // hand and through the calculator and expects 0 in both cases.
    g_shapeCalc.angleDeg = 45.0;
    for (int useShape : {0, 1}) {
        ASSERT_EQ(
            KDuctCore_MakeVerticalElbowSymbol(ref_, 0, 0, 0, 1, 90.0, at_, c1_, c2_, useShape, 0),
            0);
        EXPECT_EQ(RotationDeg(*ref_), 0.0);
        EXPECT_TRUE(IsCounterName(NameOf(*ref_), L"RBSLD"));
    }
    // The flag before the 90.0 picks the name: 1 above gave RBSLD, 0 gives RBSLU.
    ASSERT_EQ(KDuctCore_MakeVerticalElbowSymbol(ref_, 0, 0, 0, 0, 90.0, at_, c1_, c2_, 0, 0), 0);
    EXPECT_TRUE(IsCounterName(NameOf(*ref_), L"RBSLU"));
    EXPECT_TRUE(Near(c1_, at_));
    EXPECT_TRUE(Near(c2_, 1000, 700));  // the direction is in the drawing
}

TEST_F(FlexSymbolBlocks, JointTurnedInTheDrawingOrByTheReference)
{
    // Half of this diameter is the 125 at which the joint's edge line is looked for at the end of
    // the test.
    duct::flex::KDuctEngine().shown.diameter = 250;
    ASSERT_EQ(KDuctCore_MakeRouteJointSymbol(ref_, 0, 0, 0, at_, 90.0, c1_, c2_, 0, 0), 0);
    EXPECT_EQ(RotationDeg(*ref_), 0.0);
    // Made by hand, the direction is part of the drawing: the joint end 15 from the centre points
    // down, 500 - 15 = 485, and the reference stays at 0.
    EXPECT_TRUE(Near(c1_, 1000, 485));
    ASSERT_EQ(KDuctCore_MakeRouteJointSymbol(ref_, 0, 0, 0, at_, 90.0, c1_, c2_, 1, 0), 0);
    EXPECT_DOUBLE_EQ(ref_->RotationRad(), 90.0 * kDeg);
    // Now the block is drawn flat along x and the reference carries the 90 degrees. The returned
    // point is still the unturned one, (-15, 0) moved to (985, 500). It is not one of the scripted
    // ports, which lie at 100 from the centre.
    EXPECT_TRUE(Near(c1_, 985, 500));
    const auto drawn = DefinitionOf(*ref_);
    EXPECT_TRUE(HasLine(drawn, -15, 125, 15, 125));
}

TEST_F(FlexSymbolBlocks, HandDrawnHopperTakesItsSmallerEndFromTheSizes)
{
    struct Row {
        int d1, d2, callerFlag;
        double x1;
    };
    const double h = 69.282032303;
    // Each pair of sizes runs with the caller's flag at 0 and at 1 and expects the same point, so
    // the flag has no say here. The sign follows the diameters: shown 200 against current 150 puts
    // the first point at +h, and 150 against 200 puts it at -h.
    for (const Row row :
         {Row{200, 150, 0, h}, Row{200, 150, 1, h}, Row{150, 200, 1, -h}, Row{150, 200, 0, -h}}) {
        SCOPED_TRACE(row.d1 * 10 + row.callerFlag);
        duct::flex::KDuctEngine().shown.diameter = row.d1;
        duct::flex::KDuctEngine().current.diameter = row.d2;
        // The insertion point is the origin, so the returned points equal the block's own
        // coordinates and can be compared with h directly.
        ASSERT_EQ(KDuctCore_MakeHopperSymbol(ref_, 0, 0, 0, row.callerFlag, {}, 0.0, c1_, c2_, 0, 0,
                                             0, 0),
                  0);
        EXPECT_TRUE(Near(c1_, row.x1, 0));
        EXPECT_TRUE(IsCounterName(NameOf(*ref_), L"RBHP"));
    }
}

TEST_F(FlexSymbolBlocks, PrefixesByKind)
{
    // The last argument is the hopper kind. Kind 2 gives RBHPRR and kind 3 RBHPHI, while kind 0 in
    // the test above gives plain RBHP.
    ASSERT_EQ(KDuctCore_MakeHopperSymbol(ref_, 0, 0, 0, 1, {}, 0.0, c1_, c2_, 0, 0, 0, 2), 0);
    EXPECT_TRUE(IsCounterName(NameOf(*ref_), L"RBHPRR"));
    ASSERT_EQ(KDuctCore_MakeHopperSymbol(ref_, 0, 0, 0, 1, {}, 0.0, c1_, c2_, 0, 0, 0, 3), 0);
    EXPECT_TRUE(IsCounterName(NameOf(*ref_), L"RBHPHI"));
    // Kind 9 is no known transition and still makes a block, named like kind 0. A hopper behaves
    // differently: the next test shows an unlisted hopper kind being refused.
    for (const auto& [kind, prefix] : {std::pair{0, L"RBVA"}, std::pair{2, L"RBVC"},
                                       std::pair{3, L"RBVD"}, std::pair{9, L"RBVA"}}) {
        ASSERT_EQ(
            KDuctCore_MakeTransitionSymbol(ref_, 0, 0, 0, kind, {}, 0.0, c1_, c2_, 0, 0, 0, 0), 0);
        EXPECT_TRUE(IsCounterName(NameOf(*ref_), prefix)) << NameOf(*ref_);
    }
}

TEST_F(FlexSymbolBlocks, HopperOfNoKindMakesNothing)
{
    // Counted beforehand because a refusal must also leave no definition behind. A null reference
    // alone would not show one that had been added and then forgotten.
    const std::size_t before = Definitions();
    ref_.reset();
    // The values just outside 0 to 3. Both must return -1 and leave the caller's reference null.
    for (int kind : {-1, 4}) {
        EXPECT_EQ(KDuctCore_MakeHopperSymbol(ref_, 0, 0, 0, 1, {}, 0.0, c1_, c2_, 0, 0, 0, kind),
                  -1);
        EXPECT_FALSE(ref_);
    }
    EXPECT_EQ(Definitions(), before);
}

TEST_F(FlexSymbolBlocks, NoWorkingDrawingFailsWithNothingMade)
{
    const std::size_t before = Definitions();
    host::Database* working = host::WorkingDatabase();
    host::SetWorkingDatabase(nullptr);
    const int result = KDuctCore_MakeElbowSymbol(ref_, 0, 0, 0, at_, 0, 90, c1_, c2_, 0, 0);
    // The database is put back before the checks, so that the comparison of definition counts and
    // the teardown both run with the drawing in place.
    host::SetWorkingDatabase(working);
    EXPECT_EQ(result, -1);
    EXPECT_FALSE(ref_);
    EXPECT_EQ(Definitions(), before);
}

// --- fillers and their angle rules ---

TEST_F(FlexSymbolBlocks, InsertAngleRules)
{
    // Angles are kept below a full turn: 270 + 180 = 450 becomes 90. The rules are tested here as
    // plain functions, and later tests meet them again through the fillers and the finished
    // references.
    EXPECT_EQ(KDuctCore_RiserDownTeeAngle(1, 1, 90, 180, 270), 90.0);
    EXPECT_EQ(KDuctCore_RiserDownTeeAngle(0, 1, 90, 180, 270), 90.0);
    EXPECT_EQ(KDuctCore_RiserDownTeeAngle(0, 0, 90, 180, 270), 180.0);
    EXPECT_EQ(KDuctCore_RiserUpTeeAngle(1, 0, 270, 90), 90.0);
    EXPECT_EQ(KDuctCore_RiserUpTeeAngle(0, 1, 270, 90), 90.0);
    // Two equal flags add half a turn, and 1 with 0 leaves the direction alone. So 30 becomes 210,
    // then stays 30, and 200 + 180 = 380 comes back as 20.
    EXPECT_EQ(KDuctCore_RouteFittingAngle(0, 0, 30), 210.0);
    EXPECT_EQ(KDuctCore_RouteFittingAngle(1, 0, 30), 30.0);
    EXPECT_EQ(KDuctCore_RouteFittingAngle(1, 1, 200), 20.0);
    // With the middle flag clear, the direction is kept when the first and third flags are both
    // set. The other three combinations add half a turn: 300 + 180 = 480, less 360, is 120.
    EXPECT_EQ(KDuctCore_InclineElbowAngle(0, 0, 0, 300), 120.0);
    EXPECT_EQ(KDuctCore_InclineElbowAngle(0, 0, 1, 300), 120.0);
    EXPECT_EQ(KDuctCore_InclineElbowAngle(1, 0, 1, 300), 300.0);
    EXPECT_EQ(KDuctCore_InclineElbowAngle(1, 0, 0, 300), 120.0);
    // A clear flag turns the direction by 180, so 270 + 180 - 360 = 90. A set flag keeps 270. The
    // hopper filler in the next test shows the same two results.
    EXPECT_EQ(KDuctCore_FlagClearTurnAngle(0, 270), 90.0);
    EXPECT_EQ(KDuctCore_FlagClearTurnAngle(1, 270), 270.0);
}

// The filler passes its flag to the calculator and applies the turn rule to whatever comes back.
// The caller's flag is 0 in both runs. First the script leaves it and 270 turns to 90, then the
// script sets it to 1 and 270 is kept.
TEST_F(FlexSymbolBlocks, HopperFillerAngleByTheFlagTheCalculatorLeft)
{
    double angle = -1.0;
    DrawInto([&](host::BlockRecord& block) {
        (void)KDuctCore_FillHopperBlock(block, 0, 0, 0, 0, 270.0, c1_, c2_, angle, 0, 0, 0);
    });
    EXPECT_EQ(angle, 90.0);
    g_shapeCalc.flagAfter = 1;
    DrawInto([&](host::BlockRecord& block) {
        (void)KDuctCore_FillHopperBlock(block, 0, 0, 0, 0, 270.0, c1_, c2_, angle, 0, 0, 0);
    });
    EXPECT_EQ(angle, 270.0);
}

TEST_F(FlexSymbolBlocks, VerticalElbowFillerAngleByDownAndStartConnected)
{
    double angle = -1.0;
    // With the start not connected, down decides alone. Down 0 matches it and adds half a turn, 30
    // + 180 = 210, while down 1 differs from it and keeps 30.
    duct::flex::KDuctEngine().startConnected = 0;
    DrawInto([&](host::BlockRecord& block) {
        (void)KDuctCore_FillVerticalElbowBlock(block, 0, 0, 0, 0, 30.0, c1_, c2_, angle, 0);
    });
    EXPECT_EQ(angle, 210.0);
    DrawInto([&](host::BlockRecord& block) {
        (void)KDuctCore_FillVerticalElbowBlock(block, 0, 0, 0, 1, 30.0, c1_, c2_, angle, 0);
    });
    EXPECT_EQ(angle, 30.0);
}

TEST_F(FlexSymbolBlocks, FailingCalculatorDrawsTheHandDrawnContent)
{
    g_shapeCalc.success = 0;
    // The calculator writes this angle although it reports failure. An elbow angle of 45 would
    // mean that the filler used the answer of a failed call.
    g_shapeCalc.angleDeg = 45.0;
    // No path through the elbow filler yields 7, so the expected 0 proves that the fallback wrote
    // the angle instead of leaving it.
    double angle = 7.0;
    const auto drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_FillElbowBlock(block, 0, 0, 0, 0.0, 90.0, c1_, c2_, angle, 0);
    });
    EXPECT_EQ(angle, 0.0);
    EXPECT_EQ(CountKind(drawn, Kind::Arc), 3u);  // the hand-drawn elbow
    EXPECT_TRUE(Near(c1_, 200, 0));
    // The offset keeps the angle the builder set.
    angle = 7.0;
    (void)DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_FillOffsetBlock(block, 0, 0, 0, 0, 0.0, 3, c1_, c2_, angle, 0, 0);
    });
    // Unlike the elbow, the offset's fallback does not write the angle. A caller therefore has to
    // give it a meaningful value before the call.
    EXPECT_EQ(angle, 7.0);
    EXPECT_TRUE(Near(c1_, -75, 0));
}

TEST_F(FlexSymbolBlocks, ElbowFillerTurnsItsPointsByTheAngle)
{
    g_shapeCalc.angleDeg = 90.0;
    double angle = 0.0;
    DrawInto([&](host::BlockRecord& block) {
        (void)KDuctCore_FillElbowBlock(block, 0, 0, 0, 0.0, 90.0, c1_, c2_, angle, 0);
    });
    EXPECT_EQ(angle, 90.0);
    // The ports (100, 0) and (-100, 0) turned by 90 degrees. The filler has no insertion point, so
    // these are block coordinates.
    EXPECT_TRUE(Near(c1_, 0, 100));
    EXPECT_TRUE(Near(c2_, 0, -100));
}

TEST_F(FlexSymbolBlocks, TeeFillerOrdersTurnsAndSortsItsPoints)
{
    // Group points 1st at the branch (0, 100), 2nd and 3rd along the run.
    g_shapeCalc.ports = {host::Point3d(0, 100, 0), host::Point3d(100, 0, 0),
                         host::Point3d(-100, 0, 0)};
    // The angle acts on the points after they have been put in order with the branch last. The
    // sorting into slots comes after the turn, so it sees the turned positions.
    g_shapeCalc.angleDeg = 90.0;
    // These replace the directions passed in the call, which were 0, 180 and 90. They differ on
    // purpose: the expected slots below match the calculator's directions and not the caller's.
    g_shapeCalc.directionsAfter[0] = 180, g_shapeCalc.directionsAfter[1] = 90,
    g_shapeCalc.directionsAfter[2] = 270;
    host::Point3d c3;
    double angle = 0.0;
    DrawInto([&](host::BlockRecord& block) {
        EXPECT_EQ(
            KDuctCore_FillTeeBlock(block, 1, 0, 0, 0, 180, 90, c1_, c2_, c3, angle, 0, 0, 0, 0), 0);
    });
    EXPECT_EQ(angle, 90.0);
    // (100, 0), (-100, 0), (0, 100) turned by 90: (0, 100), (0, -100), (-100, 0), sorted into the
    // slots of the directions the calculator left: 180, 90 and 270.
    EXPECT_TRUE(Near(c1_, -100, 0));
    EXPECT_TRUE(Near(c2_, 0, 100));
    EXPECT_TRUE(Near(c3, 0, -100));

    // Two points only: the caller's are kept, but still turned and sorted.
    g_shapeCalc.ports = {host::Point3d(5, 5, 0), host::Point3d(6, 6, 0)};
    // Already in the order run, run, branch, unlike the scripted group, so no reordering applies.
    // The turn by 90 gives (0, 200), (0, -200) and (-200, 0), and sorting into 180, 90 and 270
    // gives the three results below.
    c1_ = host::Point3d(200, 0, 0), c2_ = host::Point3d(-200, 0, 0), c3 = host::Point3d(0, 200, 0);
    DrawInto([&](host::BlockRecord& block) {
        (void)KDuctCore_FillTeeBlock(block, 1, 0, 0, 0, 180, 90, c1_, c2_, c3, angle, 0, 0, 0, 0);
    });
    EXPECT_TRUE(Near(c1_, -200, 0));
    EXPECT_TRUE(Near(c2_, 0, 200));
    EXPECT_TRUE(Near(c3, 0, -200));
}

TEST_F(FlexSymbolBlocks, CrossFillerFromTheGroupOrSingleLine)
{
    // Each port has its own x, so a result tells which group point it came from. The first group
    // point ends up in the fourth result and the second in the first.
    g_shapeCalc.ports = {host::Point3d(1, 0, 0), host::Point3d(2, 0, 0), host::Point3d(3, 0, 0),
                         host::Point3d(4, 0, 0)};
    host::Point3d c3, c4;
    double angle = 0.0;
    DrawInto([&](host::BlockRecord& block) {
        (void)KDuctCore_FillCrossBlock(block, 0, 0, 0, 0, 90, 180, 270, c1_, c2_, c3, c4, angle, 0);
    });
    EXPECT_TRUE(Near(c1_, 2, 0));
    EXPECT_TRUE(Near(c4, 1, 0));
    g_shapeCalc.success = 0;
    // Scripted together with the failure, so the expected angle of 0 shows that the single-line
    // fallback does not take it over.
    g_shapeCalc.angleDeg = 30.0;
    const auto drawn = DrawBlock([&](host::BlockRecord& block) {
        (void)KDuctCore_FillCrossBlock(block, 0, 0, 0, 0, 90, 180, 270, c1_, c2_, c3, c4, angle, 0);
    });
    EXPECT_EQ(angle, 0.0);
    EXPECT_EQ(CountKind(drawn, Kind::Line), 4u);
    // The second direction is 90, and the single-line arm has the symbol length of 200.
    EXPECT_TRUE(Near(c2_, 0, 200));
}

TEST_F(FlexSymbolBlocks, TeeAndInclineElbowReaches)
{
    auto& state = duct::flex::KDuctEngine();
    // Chosen so that the fallback, 200 * 1.5 = 300, differs from the plain symbol length. Lengths
    // measured from the group are not scaled, as the 120 below shows.
    state.symbolScale = 1.5;
    // The distances 300, 120 and 250 all differ, so the answer identifies the port measured: 120
    // for the tee and 300 for the incline elbow.
    g_shapeCalc.ports = {host::Point3d(300, 0, 0), host::Point3d(0, 120, 0),
                         host::Point3d(-250, 0, 0)};
    double length = 0.0;
    EXPECT_EQ(KDuctCore_GetTeeInnerLength(1, 2, length), 0);
    EXPECT_EQ(length, 120.0);
    EXPECT_EQ(g_shapeCalc.last.kind, KDuctFillKind::Tee);
    EXPECT_EQ(g_shapeCalc.last.d[1], 180.0);
    EXPECT_EQ(g_shapeCalc.last.d[2], 90.0);
    EXPECT_EQ(KDuctCore_GetInclineElbowLength(1, 2, length), 0);
    EXPECT_EQ(length, 300.0);
    g_shapeCalc.ports.clear();
    EXPECT_EQ(KDuctCore_GetTeeInnerLength(1, 2, length), 0);
    // A group without connection points measures 0. It does not fall back to the symbol length,
    // which happens when the calculator itself fails.
    EXPECT_EQ(length, 0.0);
    g_shapeCalc.success = 0;
    // The probe returns 0 even though the calculator failed. The failure shows only in the length,
    // which is then the scaled symbol length.
    EXPECT_EQ(KDuctCore_GetTeeInnerLength(1, 2, length), 0);
    EXPECT_EQ(length, 300.0);
    EXPECT_EQ(KDuctCore_GetInclineElbowLength(0, 0, length), 0);
    EXPECT_EQ(length, 300.0);
}

TEST_F(FlexSymbolBlocks, RiserDownTeeFromTheGroupOrByHand)
{
    duct::flex::KDuctEngine().startConnected = 1;
    host::Point3d c3;
    ASSERT_EQ(KDuctCore_MakeRiserDownTeeSymbol(ref_, 1, 0, 0, 1, at_, 90, 180, 270, c1_, c2_, c3, 1,
                                               0, 0, 0),
              0);
    // 270 + 180 less 360.
    EXPECT_DOUBLE_EQ(ref_->RotationRad(), 90.0 * kDeg);
    EXPECT_TRUE(IsCounterName(NameOf(*ref_), L"RBSTD"));
    // The rotation is 90, but the port is only moved: (100, 0) becomes (1100, 500).
    EXPECT_TRUE(Near(c1_, 1100, 500));
    EXPECT_TRUE(Near(c3, at_));  // not set from the group

    // By hand: the riser tee's own drawing, its arm ends and centre moved by the insertion point.
    ref_.reset();
    EXPECT_EQ(KDuctCore_MakeRiserDownTeeSymbol(ref_, 1, 0, 0, 1, at_, 90, 180, 270, c1_, c2_, c3, 0,
                                               0, 0, 0),
              0);
    ASSERT_TRUE(ref_);
    EXPECT_EQ(RotationDeg(*ref_), 0.0);
    // By hand the arms are drawn in their real directions, 90 for the first and 180 for the
    // second, each 200 long. That is why the reference stays unturned.
    EXPECT_TRUE(Near(c1_, at_.x, at_.y + 200));
    EXPECT_TRUE(Near(c2_, at_.x - 200, at_.y));
    EXPECT_TRUE(Near(c3, at_));
    const auto drawn = DefinitionOf(*ref_);
    EXPECT_TRUE(HasLine(drawn, 0, 0, 0, 200));
    EXPECT_TRUE(HasLine(drawn, 0, 0, -200, 0));
}

// --- the riser-up tee, incline, 90-degree, riser branch, riser elbow and 45-degree blocks ---

TEST_F(FlexSymbolBlocks, RiserUpTeeMovesOnlyItsFirstTwoPoints)
{
    // A start value that no drawing would give, so it is visible whether the third point was
    // written. It comes back as (0, 0): written, but without the move that the first two points
    // get. The riser-down tee, by contrast, moves all three.
    host::Point3d c3(-1, -1, 0);
    ASSERT_EQ(
        KDuctCore_MakeRiserUpTeeSymbol(ref_, 1, 0, 0, 0, at_, 0, 180, 90, c1_, c2_, c3, 0, 0, 0, 0),
        0);
    EXPECT_TRUE(IsCounterName(NameOf(*ref_), L"RBSTU"));
    EXPECT_EQ(RotationDeg(*ref_), 0.0);
    EXPECT_TRUE(Near(c1_, at_));
    EXPECT_TRUE(Near(c2_, at_.x, at_.y + 200));
    EXPECT_TRUE(Near(c3, 0, 0));  // as drawn, in block coordinates

    // From the group: turned by the riser-up rule (startConnected clear, upDown set: d1 + 180).
    ASSERT_EQ(
        KDuctCore_MakeRiserUpTeeSymbol(ref_, 1, 0, 0, 1, at_, 0, 180, 90, c1_, c2_, c3, 1, 0, 0, 0),
        0);
    EXPECT_EQ(g_shapeCalc.last.kind, KDuctFillKind::RiserUpTee);
    // 0 + 180 = 180. The by-hand call above, with the same directions, keeps the reference at 0.
    EXPECT_NEAR(RotationDeg(*ref_), 180.0, 1e-9);
    EXPECT_TRUE(Near(c1_, 1100, 500));
}

TEST_F(FlexSymbolBlocks, InclineElbowsTurnedOnlyFromTheShapeProgram)
{
    struct Row {
        bool down;
        int rect, upDown, startConnected, shape;
        double d1, rotation;
    };
    // The four rows with shape 1 follow the incline rule: 300 is kept where rect and
    // startConnected are both 1, and otherwise becomes 120. The last two rows are made by hand and
    // expect no rotation whatever the direction.
    for (const Row row : {Row{true, 0, 0, 0, 1, 300, 120}, Row{false, 0, 0, 1, 1, 300, 120},
                          Row{true, 1, 0, 1, 1, 300, 300}, Row{false, 1, 0, 0, 1, 300, 120},
                          Row{true, 1, 0, 0, 0, 300, 0}, Row{false, 0, 1, 0, 0, 90, 0}}) {
        SCOPED_TRACE(row.rect * 100 + row.startConnected * 10 + row.shape);
        duct::flex::KDuctEngine().startConnected = row.startConnected;
        // Both makers have the same signature, so a row can choose one of them. The down maker
        // names its block RBSLD and the up maker RBSLU.
        const auto make =
            row.down ? KDuctCore_MakeInclineDownElbowSymbol : KDuctCore_MakeInclineUpElbowSymbol;
        ASSERT_EQ(make(ref_, row.rect, 0, 0, row.d1, at_, c1_, c2_, row.shape, 0, row.upDown, 0, 0),
                  0);
        EXPECT_TRUE(IsCounterName(NameOf(*ref_), row.down ? L"RBSLD" : L"RBSLU"));
        EXPECT_NEAR(RotationDeg(*ref_), row.rotation, 1e-9);
        if (row.shape != 0)
            EXPECT_EQ(g_shapeCalc.last.kind,
                      row.down ? KDuctFillKind::InclineDownElbow : KDuctFillKind::InclineUpElbow);
    }
    // By hand the points are the drawing's, moved: the arm end along 90 (round, bend leg 200).
    EXPECT_TRUE(Near(c1_, at_));
    EXPECT_TRUE(Near(c2_, at_.x, at_.y + 200));
    // Making an incline elbow fills the first parameter list. The 90-degree elbows in the next
    // test leave all the lists empty.
    EXPECT_FALSE(duct::flex::KDuctEngine().paraLists[0].empty());
}

TEST_F(FlexSymbolBlocks, NinetyDegreeElbowsNeverTurnedAndWithoutAList)
{
    auto& lists = duct::flex::KDuctEngine().paraLists;
    for (const bool down : {true, false}) {
        // Cleared for each elbow, so the check below speaks about this call alone and not about
        // what an earlier one left.
        for (auto& list : lists)
            list.clear();
        const auto make = down ? KDuctCore_Make90DownElbowSymbol : KDuctCore_Make90UpElbowSymbol;
        ASSERT_EQ(make(ref_, 1, 0, 0, 0, 0, 90, at_, c1_, c2_, 1), 0);
        EXPECT_TRUE(IsCounterName(NameOf(*ref_), down ? L"RB90LD" : L"RB90LU"));
        EXPECT_EQ(RotationDeg(*ref_), 0.0);
        EXPECT_TRUE(Near(c2_, at_.x, at_.y + 200));
        for (const auto& list : lists)
            EXPECT_TRUE(list.empty());
        // The calculator is not consulted at all for these elbows, so neither its angle nor its
        // success can affect them.
        EXPECT_EQ(g_shapeCalc.calls, 0);
    }
}

TEST_F(FlexSymbolBlocks, RiserBranchTeeNamesAndNoTurn)
{
    struct Row {
        int rect, forked;
        const wchar_t* prefix;
    };
    g_shapeCalc.angleDeg = 30.0;
    for (const Row row :
         {Row{0, 1, L"RBSTR"}, Row{0, 0, L"RBSTR"}, Row{1, 1, L"RBSTK"}, Row{1, 0, L"RBSTH"}}) {
        SCOPED_TRACE(row.prefix);
        host::Point3d c3(-1, -1, 0);
        ASSERT_EQ(KDuctCore_MakeRouteTeeSymbol(ref_, row.rect, 0, row.forked, 0, 0, 30, at_, c1_,
                                               c2_, c3, 1, 0, 0),
                  0);
        EXPECT_TRUE(IsCounterName(NameOf(*ref_), row.prefix));
        EXPECT_EQ(RotationDeg(*ref_), 0.0);
        EXPECT_EQ(g_shapeCalc.last.kind, KDuctFillKind::RouteTee);
        // The default script offers just two connection points, so nothing is there for the third.
        // The start value (-1, -1) comes back as it was, without even the insertion point added.
        EXPECT_TRUE(Near(c3, -1, -1));  // not set from the group, not moved
    }
}

TEST_F(FlexSymbolBlocks, RiserElbowNeverTurnedAlsoFromTheShapeProgram)
{
    g_shapeCalc.angleDeg = 45.0;
    for (const int upDown : {1, 0}) {
        ASSERT_EQ(KDuctCore_MakeRouteElbowSymbol(ref_, 0, 0, 0, 0, upDown, 30, at_, c1_, c2_, 1, 0),
                  0);
        EXPECT_TRUE(IsCounterName(NameOf(*ref_), upDown != 0 ? L"RBSLD" : L"RBSLU"));
        EXPECT_EQ(RotationDeg(*ref_), 0.0);
        EXPECT_EQ(g_shapeCalc.last.kind, KDuctFillKind::RouteElbow);
        // The up/down choice reaches the calculator twice, as the flag and among the values. Both
        // have to agree with the name chosen for the block.
        EXPECT_EQ(g_shapeCalc.last.flag, upDown);
        EXPECT_EQ(g_shapeCalc.last.values[1], upDown);  // the direction flag
    }
}

TEST_F(FlexSymbolBlocks, FortyFiveDegreeBlocksByHand)
{
    ASSERT_EQ(KDuctCore_MakeRB45LSymbol(ref_, 1, 0, 0, 0, 0, 0, 0, 180, at_, {}, c1_, c2_, 0, 0, 0),
              0);
    EXPECT_TRUE(IsCounterName(NameOf(*ref_), L"RB45L"));
    EXPECT_EQ(RotationDeg(*ref_), 0.0);
    // The first direction is 0, so its end lies 200 along x, while the second point stays on the
    // corner itself.
    EXPECT_TRUE(Near(c1_, at_.x + 200, at_.y));
    EXPECT_TRUE(Near(c2_, at_));

    host::Point3d c3(-1, -1, 0);
    ASSERT_EQ(
        KDuctCore_Make45TeeSymbol(ref_, 1, 0, 0, 0, 0, 0, 0, 180, 90, at_, c1_, c2_, c3, 0, 0, 0),
        0);
    EXPECT_TRUE(IsCounterName(NameOf(*ref_), L"RB45T"));
    // Made by hand, the 45-degree tee has no arms: the definition holds no lines and all three
    // points fall on the insertion point. The (-1, -1) start value shows that the third was really
    // written.
    EXPECT_TRUE(Near(c1_, at_) && Near(c2_, at_) && Near(c3, at_));
    EXPECT_EQ(CountKind(DefinitionOf(*ref_), Kind::Line), 0u);

    // From the group the tee takes the calculator's angle, the elbow none of its filler's.
    g_shapeCalc.angleDeg = 90.0;
    ASSERT_EQ(
        KDuctCore_Make45TeeSymbol(ref_, 0, 0, 0, 0, 0, 0, 0, 180, 90, at_, c1_, c2_, c3, 1, 0, 0),
        0);
    EXPECT_EQ(g_shapeCalc.last.kind, KDuctFillKind::Tee45);
    EXPECT_NEAR(RotationDeg(*ref_), 90.0, 1e-9);
}

TEST_F(FlexSymbolBlocks, LevelFillersFromTheGroupOrTheirOwnDrawings)
{
    // Each filler once from the group (its first two points, its rule's angle) and once with the
    // calculator making nothing (its own drawing, the angle as the builder set it or 0).
    struct Row {
        const char* name;
        KDuctFillKind kind;
        // The angle expected from a successful calculator and the one expected after a failure. A
        // fallback of 7 means that the filler left the caller's value, and 0 means that it wrote
        // one.
        double fromGroup, fallBack;
        // The fillers have different parameter lists, so each row wraps its call in a lambda of
        // one common form. The lambdas hold c3 by reference, so it is declared ahead of the rows
        // and outlives them.
        std::function<void(host::BlockRecord&, host::Point3d&, host::Point3d&, double&)> fill;
    };
    host::Point3d c3;
    const std::vector<Row> rows = {
        {"riser-up tee", KDuctFillKind::RiserUpTee, 270.0, 7.0,
         [&](auto& block, auto& c1, auto& c2, double& angle) {
             (void)KDuctCore_FillRiserUpTeeBlock(block, 0, 0, 0, 0, 30, 210, 90, c1, c2, c3, angle,
                                                 0, 0, 0);
         }},
        {"incline down", KDuctFillKind::InclineDownElbow, 120.0, 7.0,
         [&](auto& block, auto& c1, auto& c2, double& angle) {
             (void)KDuctCore_FillInclineDownElbowBlock(block, 0, 0, 0, 0, 0, 300, c1, c2, angle, 0,
                                                       0);
         }},
        {"incline up", KDuctFillKind::InclineUpElbow, 300.0, 7.0,
         [&](auto& block, auto& c1, auto& c2, double& angle) {
             (void)KDuctCore_FillInclineUpElbowBlock(block, 0, 0, 0, 0, 1, 300, c1, c2, angle, 0,
                                                     0);
         }},
        {"route tee", KDuctFillKind::RouteTee, 210.0, 7.0,
         [&](auto& block, auto& c1, auto& c2, double& angle) {
             (void)KDuctCore_FillRouteTeeBlock(block, 0, 0, 0, 0, 0, 0, 30, c1, c2, c3, angle, 0);
         }},
        {"route elbow", KDuctFillKind::RouteElbow, 30.0, 7.0,
         [&](auto& block, auto& c1, auto& c2, double& angle) {
             (void)KDuctCore_FillRouteElbowBlock(block, 0, 0, 0, 0, 1, 1, 30, c1, c2, angle);
         }},
        {"45 elbow", KDuctFillKind::Elbow45, 0.0, 7.0,
         [&](auto& block, auto& c1, auto& c2, double& angle) {
             (void)KDuctCore_Fill45ElbowBlock(block, 0, 0, 0, 0, 0, 0, 0, 90, c1, c2, angle, 0);
         }},
        {"45 tee", KDuctFillKind::Tee45, 40.0, 0.0,
         [&](auto& block, auto& c1, auto& c2, double& angle) {
             (void)KDuctCore_Fill45TeeBlock(block, 0, 0, 0, 0, 0, 0, 0, 180, 90, c1, c2, c3, angle,
                                            0);
         }},
        {"xy elbow", KDuctFillKind::XYElbow, 40.0, 0.0,
         [&](auto& block, auto& c1, auto& c2, double& angle) {
             (void)KDuctCore_FillXYElbowBlock(block, 0, 0, 0, 0, 0, 0, 0, 90, c1, c2, angle);
         }},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The previous row ended with success at 0. Without this reset the next row would start on
        // the fallback path.
        g_shapeCalc = {};
        // None of the directional rules gives 40 for the rows' directions: they give 270, 120,
        // 300, 210 and 30. A result of 40 can therefore only be the calculator's own angle, as
        // expected for the 45-degree tee and the X/Y elbow.
        g_shapeCalc.angleDeg = 40.0;
        double angle = 7.0;
        auto drawn = DrawBlock([&](host::BlockRecord& block) { row.fill(block, c1_, c2_, angle); });
        EXPECT_EQ(g_shapeCalc.last.kind, row.kind);
        EXPECT_NEAR(angle, row.fromGroup, 1e-9);
        // The group's outline line and its points; the X/Y elbow's turned by the angle.
        EXPECT_EQ(CountKind(drawn, Kind::Line), 1u);
        // For the X/Y elbow (100, 0) turned by 40 degrees is about (76.6, 64.3). The other fillers
        // report the group point unturned and leave the turning to the angle they return.
        if (row.kind != KDuctFillKind::XYElbow)
            EXPECT_TRUE(Near(c1_, 100, 0));
        else
            EXPECT_TRUE(Near(c1_, 100 * std::cos(40 * kDeg), 100 * std::sin(40 * kDeg)));

        g_shapeCalc.success = 0;
        angle = 7.0;
        drawn = DrawBlock([&](host::BlockRecord& block) { row.fill(block, c1_, c2_, angle); });
        EXPECT_NEAR(angle, row.fallBack, 1e-9);
        EXPECT_GE(CountKind(drawn, Kind::Point), 2u);
        // The drawings use different entities, so any of a line, an ellipse or an arc counts as
        // content. The check guards against a fallback that leaves nothing but points.
        EXPECT_FALSE(OfKind(drawn, Kind::Line).empty() && OfKind(drawn, Kind::Ellipse).empty() &&
                     OfKind(drawn, Kind::Arc).empty());
    }
}

TEST_F(FlexSymbolBlocks, NeitherTheRiserTeeDrawingNorTheCornerSetIsStoodIn)
{
    for (const StandIn* standIn : StandIns()) {
        EXPECT_NE(standIn->name, "KDuctCore_DrawRiserTeeSymbol");
        EXPECT_NE(standIn->name, "KDuctCore_MakeCornerSymbols and KDuctCore_DrawFittingEdge");
    }
}

// --- stand, X/Y elbow, tee and cross blocks and their front-ends ---

TEST_F(FlexSymbolBlocks, StandScaleOnlyAtSymbolSize)
{
    struct Row {
        int kind;
        double symbolScale, scale, rotation;
    };
    // A scale of 0 does not collapse the block but counts as 1. Kind 1 ignores the symbol scale
    // and also turns by another argument, 60 where kind 0 takes 30.
    for (const Row row : {Row{0, 1.5, 1.5, 30}, Row{0, 0.0, 1.0, 30}, Row{1, 1.5, 1.0, 60}}) {
        SCOPED_TRACE(row.kind * 10 + row.symbolScale);
        duct::flex::KDuctEngine().symbolScale = row.symbolScale;
        ASSERT_EQ(KDuctCore_MakeSymbolBlock(ref_, row.kind, 1, 0, 0, 10, 30, 60, at_), 0);
        EXPECT_TRUE(IsCounterName(NameOf(*ref_), L"RBS"));
        EXPECT_NEAR(ref_->ScaleFactors().sx, row.scale, 1e-12);
        EXPECT_NEAR(ref_->ScaleFactors().sz, row.scale, 1e-12);
        EXPECT_NEAR(RotationDeg(*ref_), row.rotation, 1e-9);
    }
}

TEST_F(FlexSymbolBlocks, JunctionOfADirectRectangularTeeIsRBTH)
{
    const host::Point3d centre = at_;
    auto& state = duct::flex::KDuctEngine();
    for (const int teeKind : {0, 1, 5}) {
        // Set to another value before each call, so the 0 expected afterwards shows that the
        // junction resets it.
        state.routeAttrKind = 3;
        host::Point3d c3;
        std::wstring label;
        ASSERT_EQ(
            KDuctCore_MakeJunctionSymbol(ref_, 1, 0, 0, {1200, 500, 0}, centre, {800, 500, 0},
                                         {1000, 700, 0}, c1_, c2_, c3, 0, 0, teeKind, 0, 0, &label),
            0);
        EXPECT_TRUE(IsCounterName(NameOf(*ref_), L"RBTH")) << NameOf(*ref_);
        EXPECT_EQ(state.routeAttrKind, 0);
        std::wstring expected;
        (void)KDuctCore_GetBranchTableName(1, 0, 2, 0, 0, 180, 90, &expected);
        // The legs lie at 0, 180 and 90 degrees from the centre, and the table name is looked up
        // for those directions. It is the same for all three tee kinds, because a direct tee
        // ignores the kind, as its block name does.
        EXPECT_EQ(label, expected);
    }
    // Forked, the tee kind picks the name; the rebuild's name gives the junction's block.
    host::Point3d c3;
    ASSERT_EQ(KDuctCore_MakeJunctionSymbol(ref_, 1, 1, 0, {1200, 500, 0}, centre, {800, 500, 0},
                                           {1000, 700, 0}, c1_, c2_, c3, 0, 0, 1, 0, 0, nullptr),
              0);
    EXPECT_TRUE(IsCounterName(NameOf(*ref_), L"RBTD"));
    // The tee filler reads the first group point as the branch and the next two as the run, so the
    // list keeps that order.
    g_shapeCalc.ports = {{0, 0, 0}, {100, 0, 0}, {-100, 0, 0}};
    ASSERT_EQ(KDuctCore_MakeTeeSymbol(ref_, 1, 0, 0, {1200, 500, 0}, centre, {800, 500, 0},
                                      {1000, 700, 0}, 0, 0, nullptr),
              0);
    EXPECT_TRUE(IsCounterName(NameOf(*ref_), L"RBTH"));
    EXPECT_EQ(g_shapeCalc.last.kind, KDuctFillKind::Tee);
}

TEST_F(FlexSymbolBlocks, CrossFourthLegSquareToTheThird)
{
    host::Point3d c3, c4;
    // 100 along x and 173.2 down is a distance of 200 at 300 degrees.
    const host::Point3d third(at_.x + 100, at_.y - 173.20508075688772, 0);  // along 300
    std::wstring label;
    ASSERT_EQ(KDuctCore_MakeCrossSymbol(ref_, 1, 0, 0, {at_.x + 500, at_.y, 0}, at_,
                                        {at_.x - 500, at_.y, 0}, third, {}, c1_, c2_, c3, c4, 0, 0,
                                        &label),
              0);
    EXPECT_TRUE(IsCounterName(NameOf(*ref_), L"RBC"));
    // 300 + 90 = 390, less 360, is 30. The fourth leg was passed as the origin, which lies at
    // about 207 degrees from the centre, so the result comes from the third leg and not from that
    // point.
    EXPECT_NEAR(RootComn_Get2PointAngle(c4, at_), 30.0, 1e-6);
    std::wstring expected;
    (void)KDuctCore_GetCrossTableName(1, &expected);
    EXPECT_EQ(label, expected);
}

TEST_F(FlexSymbolBlocks, CornerElbowRoundsItsLegsHalfUp)
{
    // The legs lie at 44.6 and 135.4 degrees and round to 45 and 135. The calculator and the table
    // name must both see the rounded values, since a lookup at 44.6 would be for another angle.
    const host::Point3d leg1 =
        at_ + host::Vector3d(std::cos(44.6 * kDeg), std::sin(44.6 * kDeg), 0) * 500;
    const host::Point3d leg2 =
        at_ + host::Vector3d(std::cos(135.4 * kDeg), std::sin(135.4 * kDeg), 0) * 500;
    std::wstring label;
    EXPECT_EQ(KDuctCore_MakeCornerElbowSymbol(ref_, 0, 0, 0, 0, 0, 0, 0, at_, leg1, leg2, c1_, c2_,
                                              1, 0, &label),
              0);
    ASSERT_TRUE(ref_);
    EXPECT_EQ(g_shapeCalc.last.kind, KDuctFillKind::XYElbow);
    EXPECT_EQ(g_shapeCalc.last.d[0], 45.0);
    EXPECT_EQ(g_shapeCalc.last.d[1], 135.0);
    std::wstring expected;
    (void)KDuctCore_GetElbowTableName(0, 45, 135, &expected, 0);
    EXPECT_EQ(label, expected);
}

TEST_F(FlexSymbolBlocks, FrameFailuresThroughTheFrontEnds)
{
    const std::size_t before = Definitions();
    host::Database* working = host::WorkingDatabase();
    host::SetWorkingDatabase(nullptr);
    host::Point3d c3, c4;
    const int junction = KDuctCore_MakeJunctionSymbol(
        ref_, 1, 0, 0, {1, 0, 0}, {}, {-1, 0, 0}, {0, 1, 0}, c1_, c2_, c3, 0, 0, 0, 0, 0, nullptr);
    const int cross = KDuctCore_MakeCrossSymbol(ref_, 1, 0, 0, {1, 0, 0}, {}, {-1, 0, 0}, {0, 1, 0},
                                                {}, c1_, c2_, c3, c4, 0, 0, nullptr);
    const int corner = KDuctCore_MakeCornerElbowSymbol(ref_, 1, 0, 0, 0, 0, 0, 0, {}, {1, 0, 0},
                                                       {0, 1, 0}, c1_, c2_, 0, 0, nullptr);
    host::SetWorkingDatabase(working);
    EXPECT_EQ(junction, -1);
    EXPECT_EQ(cross, -1);
    // Junction and cross report the missing drawing with -1, but the corner elbow returns 0
    // although it made nothing. Callers of that front-end have to look at the reference, not at
    // the result alone.
    EXPECT_EQ(corner, 0);
    EXPECT_FALSE(ref_);
    EXPECT_EQ(Definitions(), before);
}

// --- the preview's placers ---

struct EdgeCallRecord {
    // What the test's fitting edge was last asked for, and how often. It is global, so the
    // placers' SetUp clears it before each test.
    int calls = 0;
    host::Point3d base;
    double length = 0.0, direction = 0.0;
} g_edgeCall;

// A corner set to install in place of the product's own. It makes an elbow and a joint with the
// real makers, so both add definitions to the drawing and the placers' clean-up of the second
// piece can be counted. The joint's points go into locals, which leaves the caller with the
// elbow's.
int TestCornerSet(std::unique_ptr<host::BlockReference>& elbow,
                  std::unique_ptr<host::BlockReference>& second, int rect, int forked, int whisker,
                  const host::Point3d& leg1, const host::Point3d& corner, const host::Point3d& leg2,
                  host::Point3d& c1, host::Point3d& c2, int, int variant)
{
    // The angle is that of the first point as seen from the second, so these are the directions
    // from the corner out along each leg.
    const double d1 = RootComn_Get2PointAngle(leg1, corner);
    const double d2 = RootComn_Get2PointAngle(leg2, corner);
    (void)KDuctCore_MakeElbowSymbol(elbow, rect, forked, whisker, corner, d1, d2, c1, c2, 0,
                                    variant);
    host::Point3d j1, j2;
    return KDuctCore_MakeRouteJointSymbol(second, 0, 0, 0, corner, d2, j1, j2, 0, variant);
}

// A fitting edge that draws nothing and leaves both entity pointers as they are. It records its
// base, length and direction and works out the end point, which the caller needs to place what
// follows. With base (1000, 700), direction 90 and length 100 the end is (1000, 800).
int TestFittingEdge(std::unique_ptr<host::Entity>&, std::unique_ptr<host::Entity>&, int, int,
                    double length, double direction, const host::Point3d&, host::Point3d& start,
                    host::Point3d& finish, const host::Point3d& base, host::Point3d& end, int, int)
{
    ++g_edgeCall.calls;
    g_edgeCall.base = base, g_edgeCall.length = length, g_edgeCall.direction = direction;
    RootComn_PointRotation2(base, length, direction, end);
    start = base, finish = end;
    return 0;
}

class FlexSymbolPlacers : public FlexSymbolBlocks {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FlexSymbolBlocks::SetUp());
        g_edgeCall = {};
        KDuctCore_SetShapeCalculator({});
        // The base SetUp has just reset the script to success, so this must follow it. With the
        // calculator failing, the fillers fall back to their hand-drawn content.
        g_shapeCalc.success = 0;
        KDuctCore_SetShapeCalculator(ScriptedShapeCalculator);
    }
    void TearDown() override
    {
        // Null for both brings back the product's own corner set and edge. Done in TearDown, it
        // also happens when a test stops at a failed assertion.
        KDuctCore_SetCornerSetAndEdge(nullptr, nullptr);
        FlexSymbolBlocks::TearDown();
    }
    std::wstring NameIn(const std::unique_ptr<host::Entity>& piece)
    {
        // A null pointer and an entity that is no block reference both give null here, and then an
        // empty name. A missing piece thus fails the name check instead of crashing the test.
        const auto* reference = dynamic_cast<const host::BlockReference*>(piece.get());
        return reference != nullptr ? NameOf(*reference) : std::wstring();
    }
    KDuctPlacedPieces pieces_;
    // Not 0, so a placer that is expected to write 0 can be told from one that leaves the value
    // alone.
    double outReal_ = 7.0;
};

TEST_F(FlexSymbolPlacers, FortyFiveElbowIntoTheFirstPieceWithItsTable)
{
    // A piece left over from an earlier placement. The placer must empty the slots it does not
    // fill, or the caller would go on using the old piece.
    pieces_[3] = std::make_unique<host::Line>();
    std::wstring text;
    EXPECT_EQ(KDuctCore_Place45Elbow(pieces_, outReal_, 1, 0, 0, 0, 0, at_, {at_.x - 500, at_.y, 0},
                                     {at_.x + 500, at_.y, 0}, c1_, c2_, 0, 0, 0, &text),
              0);
    EXPECT_TRUE(IsCounterName(NameIn(pieces_[0]), L"RB45L"));
    EXPECT_FALSE(pieces_[1] || pieces_[2] || pieces_[3]);
    EXPECT_EQ(outReal_, 0.0);
    std::wstring expected;
    (void)KDuctCore_GetElbowTableName(1, 180, 315, &expected, 0);
    // The second leg lies at 0 degrees, but the table is read at 315, which is 45 short of it: 360
    // - 45.
    EXPECT_EQ(text, expected);
}

TEST_F(FlexSymbolPlacers, NinetyElbowsByTheOrderFlag)
{
    const host::Point3d g(at_.x + 500, at_.y, 0), h(at_.x, at_.y + 500, 0);
    for (const int order : {0, 1}) {
        SCOPED_TRACE(order);
        // Counted again for each order, because the definitions of the previous pass are still in
        // the drawing.
        const std::size_t before = Definitions();
        EXPECT_EQ(KDuctCore_Place90Elbows(pieces_, outReal_, 1, 0, 0, order, at_, g, h, c1_, c2_, 0,
                                          0, nullptr, nullptr, nullptr),
                  0);
        // The corner set's elbow is kept; its hopper and the hopper's definition are not.
        EXPECT_TRUE(IsCounterName(NameIn(pieces_[0]), L"RBL"));
        // The order flag swaps the two 90-degree elbows between slots 1 and 2: 0 puts the up elbow
        // first and 1 the down elbow. Slot 0 is the corner's elbow either way.
        EXPECT_TRUE(IsCounterName(NameIn(pieces_[1]), order == 0 ? L"RB90LU" : L"RB90LD"));
        EXPECT_TRUE(IsCounterName(NameIn(pieces_[2]), order == 0 ? L"RB90LD" : L"RB90LU"));
        EXPECT_FALSE(pieces_[3]);
        EXPECT_EQ(Definitions(), before + 3);
    }
    // With the corner set: its elbow is kept, its second piece and that piece's definition are not.
    KDuctCore_SetCornerSetAndEdge(TestCornerSet, TestFittingEdge);
    const std::size_t before = Definitions();
    std::wstring t1, t2, t3;
    EXPECT_EQ(KDuctCore_Place90Elbows(pieces_, outReal_, 1, 0, 0, 0, at_, g, h, c1_, c2_, 0, 0, &t1,
                                      &t2, &t3),
              0);
    EXPECT_TRUE(IsCounterName(NameIn(pieces_[0]), L"RBL"));
    // Four definitions are made, the set's elbow and joint and the two 90-degree elbows, and the
    // joint's is erased again, which leaves three more than before.
    EXPECT_EQ(Definitions(), before + 3);
    std::wstring expected;
    (void)KDuctCore_GetElbowTableName(1, 180, 270, &expected, 0);
    // The legs lie at 0 and 90 degrees from the corner, and the table is read with each turned by
    // 180, at 180 and 270.
    EXPECT_EQ(t1, expected);
    EXPECT_EQ(t3, expected);
}

TEST_F(FlexSymbolPlacers, RouteTeePieceStartsAtTheArmEnd)
{
    auto& state = duct::flex::KDuctEngine();
    state.shown = {400, 250, 0};
    host::Point3d c3, start, finish, h1, h2;
    // With the product's own edge: the tee, the straight piece and the hopper at its end.
    EXPECT_EQ(
        KDuctCore_PlaceRouteTee(pieces_, outReal_, 0, 0, 0, 0, at_, {at_.x + 900, at_.y, 0}, c1_,
                                c2_, c3, start, finish, h1, h2, 0, 0, 0, nullptr, nullptr),
        0);
    EXPECT_TRUE(IsCounterName(NameIn(pieces_[0]), L"RBSTR"));
    EXPECT_TRUE(IsCounterName(NameIn(pieces_[1]), L"RT"));
    EXPECT_FALSE(pieces_[3]);
    EXPECT_TRUE(IsCounterName(NameIn(pieces_[2]), L"RBHP"));
    // The placer leaves this set to 3 for its caller. The junction maker, by contrast, resets it
    // to 0.
    EXPECT_EQ(state.routeAttrKind, 3);

    KDuctCore_SetCornerSetAndEdge(TestCornerSet, TestFittingEdge);
    std::wstring teeText, reducerText;
    EXPECT_EQ(
        KDuctCore_PlaceRouteTee(pieces_, outReal_, 0, 0, 0, 0, at_, {at_.x, at_.y + 900, 0}, c1_,
                                c2_, c3, start, finish, h1, h2, 0, 0, 0, &teeText, &reducerText),
        0);
    // Fatal, because the checks that follow read the record and would compare default values if
    // the edge had not been called.
    ASSERT_EQ(g_edgeCall.calls, 1);
    // Measured to the tee's arm end in drawing coordinates, on the arm's line.
    EXPECT_TRUE(Near(g_edgeCall.base, at_.x, at_.y + 200));
    // The second route point lies 900 above the corner, so the edge runs on along 90 degrees.
    EXPECT_EQ(g_edgeCall.direction, 90.0);
    double probe = 0.0;
    (void)KDuctCore_ProbeReducerLength(0, 0, probe);
    // The straight piece covers half the reducer's probed length plus 100. The probe is made in
    // the test instead of writing a number down, so the check follows the engine's current sizes.
    EXPECT_NEAR(g_edgeCall.length, probe * 0.5 + 100.0, 1e-9);
    std::wstring expected;
    (void)KDuctCore_GetReducerTableName(0, &expected);
    EXPECT_EQ(reducerText, expected);
}

TEST_F(FlexSymbolPlacers, RouteElbowPieceAndHopperOnlyForRound)
{
    KDuctCore_SetCornerSetAndEdge(TestCornerSet, TestFittingEdge);
    host::Point3d start, finish, h1, h2;
    EXPECT_EQ(KDuctCore_PlaceRouteElbow(pieces_, outReal_, 1, 0, 0, 1, at_, {at_.x + 900, at_.y, 0},
                                        c1_, c2_, start, finish, h1, h2, 0, 0, nullptr, nullptr),
              0);
    EXPECT_TRUE(IsCounterName(NameIn(pieces_[0]), L"RBSLD"));
    EXPECT_FALSE(pieces_[2]);
    // A rectangular elbow gets neither a straight piece nor a hopper, and the edge function is not
    // even called.
    EXPECT_EQ(g_edgeCall.calls, 0);

    EXPECT_EQ(KDuctCore_PlaceRouteElbow(pieces_, outReal_, 0, 0, 0, 0, at_, {at_.x + 900, at_.y, 0},
                                        c1_, c2_, start, finish, h1, h2, 0, 0, nullptr, nullptr),
              0);
    EXPECT_TRUE(IsCounterName(NameIn(pieces_[0]), L"RBSLU"));
    EXPECT_EQ(g_edgeCall.calls, 1);
    // The straight piece starts where the elbow ends, in drawing coordinates.
    EXPECT_TRUE(Near(g_edgeCall.base, c2_));
    EXPECT_TRUE(IsCounterName(NameIn(pieces_[2]), L"RBHP"));
}

// --- the group drawing ---

TEST_F(FlexSymbolBlocks, GroupArcsAtWholeDegrees)
{
    struct Row {
        double start, sweep, drawnStart, drawnEnd;
    };
    // 350 + 20 = 370 is drawn as 10. A negative sweep swaps the ends: 10 - 20 = -10 becomes the
    // start at 350, and the old start becomes the end, so the first two rows draw the same arc. In
    // the last row 44.6 rounds to 45, and 44.6 + 45.2 = 89.8 rounds to 90.
    for (const Row row : {Row{350, 20, 350, 10}, Row{10, -20, 350, 10}, Row{44.6, 45.2, 45, 90}}) {
        SCOPED_TRACE(row.start);
        GroupList list;
        list.Arc(row.start, row.sweep);
        std::vector<host::Point3d> points;
        const auto drawn = DrawBlock([&](host::BlockRecord& block) {
            EXPECT_EQ(KDuctCore_DrawGroupsIntoBlock(block, list.Head(), points), 0);
        });
        const auto arcs = OfKind(drawn, Kind::Arc);
        ASSERT_EQ(arcs.size(), 1u);
        EXPECT_NEAR(arcs[0].startDeg, row.drawnStart, 1e-9);
        EXPECT_NEAR(arcs[0].endDeg, row.drawnEnd, 1e-9);
    }
}

TEST_F(FlexSymbolBlocks, GroupConnectionPointsAndArrangementPoints)
{
    GroupList list;
    list.Line(0, 0, 10, 0);
    list.Point(5, 5, ductform::kMeanOrigin);
    list.Line(0, 0, 0, 10);
    list.Point(40, 0, ductform::kMeanConnection);
    list.Point(7, 7);
    list.Circle(0, 0, 5);
    list.Point(70, 0, ductform::kMeanConnection);
    std::vector<host::Point3d> points;
    // Points marked as connections are collected in list order, across the lines and the circle
    // between them. The origin point and the unmarked point are skipped. The fillers depend on
    // this order to tell one port from another.
    KDuctCore_CollectGroupConnectPoints(list.Head(), points);
    ASSERT_EQ(points.size(), 2u);
    EXPECT_TRUE(Near(points[0], 40, 0));
    EXPECT_TRUE(Near(points[1], 70, 0));

    GroupList origins;
    origins.Point(5, 5, ductform::kMeanOrigin);
    origins.Point(9, 9, ductform::kMeanOrigin);
    // A stale entry. The list holds no connection points, so the vector has to come back empty and
    // not with the old point in it.
    points = {host::Point3d(1, 1, 0)};
    const auto drawn = DrawBlock([&](host::BlockRecord& block) {
        EXPECT_EQ(KDuctCore_DrawGroupsIntoBlock(block, origins.Head(), points), 0);
    });
    EXPECT_TRUE(points.empty());
    const auto arrangement = OnLayer(KXARRANGE_LAYER);
    // The list has two origin points, at (5, 5) and (9, 9), yet the block gets one arrangement
    // point, and it lies at (0, 0). The origin entities are not drawn where they stand.
    ASSERT_EQ(arrangement.size(), 1u);
    EXPECT_TRUE(Near(arrangement[0].a, 0, 0));
}

TEST_F(FlexSymbolBlocks, UnknownKindSkippedAndEmptyListRefused)
{
    GroupList list;
    list.Add(7, {1, 2, 3});
    list.Line(0, 0, 10, 0);
    std::vector<host::Point3d> points = {host::Point3d(1, 1, 0)};
    // Cleared first, so the message found below was written by this call.
    host::Transcript::Get().Clear();
    const auto drawn = DrawBlock([&](host::BlockRecord& block) {
        EXPECT_EQ(KDuctCore_DrawGroupsIntoBlock(block, list.Head(), points), 0);
    });
    EXPECT_NE(host::Transcript::Get().Text().find(L"不明要素(type:7)"), std::wstring::npos);
    EXPECT_EQ(drawn.size(), 2u);  // the arrangement point and the line
    points = {host::Point3d(1, 1, 0)};
    DrawInto([&](host::BlockRecord& block) {
        // A null list is refused before the points are touched, so the caller's old entry
        // survives. A list that is merely without connection points empties the vector, as the
        // test above shows.
        EXPECT_EQ(KDuctCore_DrawGroupsIntoBlock(block, nullptr, points), -1);
    });
    ASSERT_EQ(points.size(), 1u);
}

// --- the fitting edge and the corner sets ---

class FlexCornerSets : public FlexSymbolBlocks {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FlexSymbolBlocks::SetUp());
        duct::flex::KDuctEngine().symbolScale = 1.0;
        // The current and shown sizes are equal here, so none of the assemblies below depends on a
        // difference between them.
        duct::flex::KDuctEngine().current = {400, 250, 300};
        duct::flex::KDuctEngine().shown = {400, 250, 300};
        // The previous point lies at 180 degrees from the corner and the next one at 90. The edge
        // leaves along the second leg, so its points keep x at 1000 and differ in y.
        points_.previous = {at_.x - 500, at_.y, 0};
        points_.corner = at_;
        points_.next = {at_.x, at_.y + 500, 0};
    }
    static std::wstring NameIn(const host::Entity* piece)
    {
        const auto* reference = dynamic_cast<const host::BlockReference*>(piece);
        return reference != nullptr ? NameOf(*reference) : std::wstring();
    }
    KDuctCornerThenPieces pieces_;
    KDuctCornerThenPoints points_;
    double outLength_ = 9.0;
};

TEST_F(FlexCornerSets, HandDrawnEdgesStartAtTheSymbolLengthAndRunByTheFitting)
{
    using Assembly = int (*)(KDuctCornerThenPieces&, double&, KDuctCornerThenPoints&, int, int,
                             int, int, int, int, std::wstring*, std::wstring*);
    struct Row {
        const char* name;
        Assembly assembly;
        int rect;
        // The hopper and offset lengths are 100 plus 69.282032303, the half length measured in the
        // hand-drawn hopper test. The transition runs a plain 200.
        double length;
        const wchar_t* fitting;
    };
    const Row rows[] = {
        {"hopper HI", KDuctCore_MakeCornerThenHopperHI, 1, 169.282032303, L"RBHPHI"},
        {"hopper", KDuctCore_MakeCornerThenHopper, 0, 169.282032303, L"RBHP"},
        {"offset", KDuctCore_MakeCornerThenOffset, 1, 169.282032303, L"RBMS"},
        {"transition", KDuctCore_MakeCornerThenTransition, 1, 200.0, L"RBV"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The assemblies take the points by reference and may write into them. Putting the corner
        // back keeps each row independent of the one before it.
        points_.corner = at_;
        outLength_ = 9.0;
        std::wstring elbowText, fittingText;
        ASSERT_EQ(row.assembly(pieces_, outLength_, points_, row.rect, 0, 0, 0, 0, 0, &elbowText,
                               &fittingText),
                  0);
        EXPECT_EQ(outLength_, 0.0);
        EXPECT_TRUE(IsCounterName(NameIn(pieces_.elbow.get()), L"RBL"));
        EXPECT_TRUE(IsCounterName(NameIn(pieces_.edge.get()), L"RT"));
        EXPECT_FALSE(pieces_.edgeLine);  // hand-drawn edges are not hatched
        // A search for the prefix at position 0 alone, which is a "starts with" test. A plain
        // prefix and counter check would not suit RBV, since the transition names carry a further
        // letter before the counter.
        EXPECT_EQ(NameIn(pieces_.fitting.get()).rfind(row.fitting, 0), 0u)
            << NameIn(pieces_.fitting.get());
        EXPECT_TRUE(Near(points_.edgeStart, at_.x, at_.y + 200));
        // For a hopper 500 + 200 + 169.28 = 869.28. The looser tolerance allows for the table's
        // nine decimals.
        EXPECT_TRUE(Near(points_.edgeEnd, at_.x, at_.y + 200 + row.length, 1e-6));
        EXPECT_TRUE(Near(pieces_.fitting->Position(), points_.edgeEnd));
        EXPECT_EQ(duct::flex::KDuctEngine().routeAttrKind, 3);
        EXPECT_FALSE(elbowText.empty());
        EXPECT_FALSE(fittingText.empty());
    }
    // Only the transition writes its edge's end into the corner.
    EXPECT_TRUE(Near(points_.corner, at_.x, at_.y + 400));
}

TEST_F(FlexCornerSets, FromTheShapeProgramTheEdgeIsHatchedFromTheElbowsEnd)
{
    ASSERT_EQ(KDuctCore_MakeCornerThenHopper(pieces_, outLength_, points_, 0, 0, 0, 1, 0, 0,
                                             nullptr, nullptr),
              0);
    ASSERT_TRUE(pieces_.elbow && pieces_.edge && pieces_.edgeLine);
    EXPECT_TRUE(IsCounterName(NameIn(pieces_.edge.get()), L"RTM"));
    // The distance of the elbow's second point from the corner, which the scripted ports make 100.
    // The edge starts at that distance along the outgoing leg, at (1000, 600), and not at the
    // returned point itself, which has not been turned.
    const double fromCorner = std::hypot(points_.c2.x - at_.x, points_.c2.y - at_.y);
    EXPECT_TRUE(Near(points_.edgeStart, at_.x, at_.y + fromCorner));
    double probe = 0.0;
    (void)KDuctCore_ProbeReducerLength(0, 0, probe);
    // The same length rule as for the route tee's piece, half the probed reducer plus 100, here
    // counted from the elbow's end.
    EXPECT_TRUE(Near(points_.edgeEnd, at_.x, at_.y + fromCorner + probe / 2.0 + 100.0));
    const auto& line = static_cast<const host::Line&>(*pieces_.edgeLine);
    EXPECT_TRUE(Near(line.Start(), points_.edgeStart));
    EXPECT_TRUE(Near(line.End(), points_.edgeEnd));
}

TEST_F(FlexCornerSets, TheTransitionAssemblyDrawsItsElbowInTheOtherShape)
{
    std::wstring tableName;
    ASSERT_EQ(KDuctCore_MakeCornerThenTransition(pieces_, outLength_, points_, 1, 0, 0, 0, 0, 2,
                                                 nullptr, &tableName),
              0);
    std::wstring rectangular;
    (void)KDuctCore_GetShapeTransitionTableName(1, &rectangular);
    // The assembly was asked for shape 1, and the transition's table name is the one for that
    // shape. The swap to the other shape concerns the elbow and must not reach the fitting. Kind 2
    // gives the RBVC name.
    EXPECT_EQ(tableName, rectangular);
    EXPECT_TRUE(IsCounterName(NameIn(pieces_.fitting.get()), L"RBVC"));
}

TEST_F(FlexCornerSets, RoundCornerSetPutsTheJointFifteenAlongTheSecondLeg)
{
    std::unique_ptr<host::BlockReference> elbow, second;
    std::wstring elbowText, jointText;
    const host::Point3d next(at_.x + 300, at_.y + 300, 0);
    ASSERT_EQ(KDuctCore_MakeCornerSymbols(elbow, second, 0, 0, 0, points_.previous, at_, next, c1_,
                                          c2_, 0, 0, &elbowText, &jointText),
              0);
    ASSERT_TRUE(elbow && second);
    EXPECT_TRUE(IsCounterName(NameOf(*elbow), L"RBL"));
    // The second leg runs at 45 degrees, so 15 along it is about 10.6 in x and in y. The joint is
    // drawn from -15 to 15 about its centre, so this puts its near end on the corner.
    const double step = 15.0 / std::sqrt(2.0);
    EXPECT_TRUE(Near(second->Position(), at_.x + step, at_.y + step));
    std::wstring expected;
    (void)KDuctCore_GetRouteJointTableName(0, &expected);
    EXPECT_EQ(jointText, expected);
    EXPECT_EQ(duct::flex::KDuctEngine().routeAttrKind, 1);
}

TEST_F(FlexCornerSets, RectangularCornerSetPutsTheHopperAtTheFarLegPoint)
{
    std::unique_ptr<host::BlockReference> elbow, second;
    // The leg direction rounds to 0 degrees: the hopper sits on it at the point's distance.
    const host::Point3d next(at_.x + 400, at_.y + 3, 0);
    ASSERT_EQ(KDuctCore_MakeCornerSymbols(elbow, second, 1, 0, 0, points_.previous, at_, next, c1_,
                                          c2_, 0, 0),
              0);
    ASSERT_TRUE(second);
    EXPECT_TRUE(IsCounterName(NameOf(*second), L"RBHPRR"));
    // 3 up in 400 is about 0.4 degrees and rounds to 0. The distance is kept at hypot(400, 3),
    // about 400.01, so the hopper sits at y 500 and not on the leg point at y 503.
    EXPECT_TRUE(Near(second->Position(), at_.x + std::hypot(400.0, 3.0), at_.y));
}

TEST_F(FlexCornerSets, UpdatedHatchedEdgeMovesOnlyALine)
{
    std::unique_ptr<host::Entity> piece, line;
    double x = 0, y = 0;
    host::Point3d start, finish, end;
    // This overload creates the entities and hands them over through the unique pointers. The 300
    // along 90 degrees also comes back in x and y, as (1000, 800).
    ASSERT_EQ(KDuctCore_DrawFittingEdge(piece, line, 1, 1, x, y, 300, 90, at_, start, finish, at_,
                                        end, 0),
              0);
    ASSERT_TRUE(piece && line);
    EXPECT_TRUE(IsCounterName(NameIn(piece.get()), L"RTM"));
    EXPECT_NEAR(x, at_.x, 1e-9);
    EXPECT_NEAR(y, at_.y + 300, 1e-9);

    // A line follows the new points and the caller's pointer is cleared.
    host::Entity* edge = line.get();
    const host::Point3d moved(at_.x + 50, at_.y, 0);
    ASSERT_EQ(KDuctCore_DrawFittingEdge(piece.get(), edge, 1, 1, x, y, 100, 0, at_, start, finish,
                                        moved, end, 0),
              0);
    EXPECT_EQ(edge, nullptr);
    const auto& asLine = static_cast<const host::Line&>(*line);
    EXPECT_TRUE(Near(asLine.Start(), moved));
    // The new base at 1050 plus 100 along 0 degrees is 1150. The length and direction of this call
    // replace those the line was created with.
    EXPECT_TRUE(Near(asLine.End(), at_.x + 150, at_.y));
    EXPECT_TRUE(Near(end, at_.x + 150, at_.y));

    // A null edge line stays null; an entity that is no line is left as it is.
    edge = nullptr;
    EXPECT_EQ(KDuctCore_DrawFittingEdge(piece.get(), edge, 1, 1, x, y, 100, 0, at_, start, finish,
                                        at_, end, 0),
              0);
    EXPECT_EQ(edge, nullptr);
    // It lives on the stack, so the update must not delete what it is given. It must clear the
    // pointer and leave the position alone, although the call passes a new base.
    host::BlockReference other;
    other.SetPosition(at_);
    edge = &other;
    EXPECT_EQ(KDuctCore_DrawFittingEdge(piece.get(), edge, 1, 1, x, y, 100, 0, at_, start, finish,
                                        moved, end, 0),
              0);
    EXPECT_EQ(edge, nullptr);
    EXPECT_TRUE(Near(other.Position(), at_));
}

TEST_F(FlexCornerSets, RebuiltCornerSetsLeaveTheBlockTableAsLarge)
{
    const std::size_t before = Definitions();
    // i % 2 alternates both the rectangular flag and the order flag, so both shapes and both elbow
    // orders are rebuilt 25 times. One definition left behind per round would show up as 50 extra
    // at the end.
    for (int i = 0; i < 50; ++i) {
        KDuctPlacedPieces placed;
        double real = 0.0;
        (void)KDuctCore_Place90Elbows(placed, real, i % 2, 0, 0, i % 2, at_, points_.previous,
                                      points_.next, c1_, c2_, 0, 0, nullptr, nullptr, nullptr);
        for (auto& piece : placed) {
            if (auto* reference = dynamic_cast<host::BlockReference*>(piece.get())) {
                // Read before the piece is destroyed, since the reference is the only way to its
                // definition. The reference then has to go first, because a definition still in
                // use would not be erased.
                const host::ObjectId definition = reference->BlockRecordId();
                piece.reset();
                hostutil::EraseBlockIfUnreferenced(definition);
            }
        }
    }
    EXPECT_EQ(Definitions(), before);
}

}  // namespace
}  // namespace tarvo::testing
