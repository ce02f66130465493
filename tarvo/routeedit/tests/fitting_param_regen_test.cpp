// Adjustable duct fittings given new parameters when the piece at one of their ends moves: the
// size rules of hoppers, LJD140 tees and LJD111 branches, the drag sample that reshapes only the
// preview, the drawing part that takes the drag's values and is redrawn through the regenerators
// the plug-in installs at load, and the symbol base length kept.
#include "tarvo/routeedit/edit/fitting_param_regen.h"

#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/open.h"
#include "hostutil/xdata_core.h"
#include "tarvo/app/tests/route_drawing_fixture.h"
#include "tarvo/duct/core/engine_values.h"
#include "tarvo/duct/parts/fitting_rebuild.h"
#include "tarvo/duct/core/fitting_param_workers.h"
#include "tarvo/routeedit/edit/fitting_regeneration.h"
#include "tarvo/routeedit/edit/rebuild/drag_copy.h"
#include "tarvo/duct/core/route_edit_state.h"

#include <gtest/gtest.h>

#include <memory>

namespace tarvo::routeedit {
namespace {

// Two table tests check the size arithmetic alone, and the fixture tests then run it on a fitting
// in a drawing. There a drag pass computes new values and reshapes a preview, and an accept pass
// writes the values to the fitting's stored list. The passes share the route edit state, whose
// slot counter has to go back to 0 before each one so that the accept pass starts at the first
// sampled fitting. The old and new joints lie 150 apart, which is the change the fixture passes
// in.
const host::Point3d kOld{1000, 0, 0};
const host::Point3d kNew{850, 0, 0};

TEST(FittingSizeRuleTest, HopperAndBranchSizesFollowTheEndsThatMeet)
{
    struct Case {
        bool a, b;
        int endKind;
        double size;
        bool oldPoint;
    };
    // With the first flag set, end kinds 0 and 1 add the change and 2 subtracts it, so 1000
    // becomes 1100 or 900. Without it the signs swap. End kinds above 2 leave the size alone. The
    // old point is kept only when the second flag is set and the size changed.
    const Case cases[] = {
        {true, true, 0, 1100, true},   {true, true, 2, 900, true},   {true, true, 3, 1000, false},
        {true, false, 1, 1100, false}, {true, false, 2, 900, false}, {true, false, 5, 1000, false},
        {false, true, 0, 900, true},   {false, true, 2, 1100, true}, {false, true, 3, 1000, false},
        {false, false, 0, 900, false}, {false, false, 2, 1100, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.a << c.b << " kind " << c.endKind);
        const SizeOutcome outcome = HopperOrBranchSize({c.a, c.b}, c.endKind, 1000, 100, kOld, kNew);
        EXPECT_DOUBLE_EQ(outcome.size, c.size);
        EXPECT_EQ(outcome.changed, c.endKind <= 2);
        EXPECT_TRUE(outcome.point.IsEqualTo(c.oldPoint ? kOld : kNew));
    }
}

TEST(FittingSizeRuleTest, TeeSizesFollowTheTypeAndTheAngles)
{
    struct Case {
        int type;
        bool equal;
        int endKind;
        double size;
    };
    // For type 1 with unequal angles, end kind 0 gives 500 + 100 = 600 and end kind 2 gives 400.
    // Equal angles swap the signs, and so does type 2, so type 2 with equal angles is back to 600
    // and 400. Types 0 and 3 and end kind 3 keep 500.
    const Case cases[] = {
        {1, false, 0, 600}, {1, false, 2, 400}, {1, true, 1, 400}, {1, true, 2, 600},
        {2, false, 0, 400}, {2, false, 2, 600}, {2, true, 0, 600}, {2, true, 2, 400},
        {1, false, 3, 500}, {3, false, 0, 500}, {0, true, 2, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "type " << c.type << " equal " << c.equal
                                          << " kind " << c.endKind);
        const SizeOutcome outcome = TeeSize(c.type, c.equal, c.endKind, 500, 100, kOld, kNew);
        EXPECT_DOUBLE_EQ(outcome.size, c.size);
        // The change of 100 is never zero, so a size other than 500 is enough to tell that the
        // rule applied. Unlike the hopper rule, the point here depends on that alone: old when
        // changed, new when not.
        const bool changed = c.size != 500;
        EXPECT_EQ(outcome.changed, changed);
        EXPECT_TRUE(outcome.point.IsEqualTo(changed ? kOld : kNew));
    }
}

// The number of entities in the block the reference shows; 0 when it cannot be read.
std::size_t BlockEntityCount(host::ObjectId part)
{
    // The count is taken from the block definition behind the reference, since that is where a
    // redraw puts its geometry. An empty block also gives 0, so callers compare counts instead of
    // relying on one value.
    auto reference = host::OpenForRead<host::BlockReference>(part);
    if (!reference)
        return 0;
    auto block = host::OpenForRead<host::BlockRecord>(reference->ReferencedBlockId());
    return block ? block->EntityIds().size() : 0;
}

// A piece from the origin to (1000,0) and an adjustable fitting beyond it, in one route group.
class FittingParamRegenTest : public tarvo::testing::RouteDrawingTest {
protected:
    host::ObjectId Fitting(const wchar_t* name, const host::StringList& parameters)
    {
        // The fitting's first point, (1000,0), is also the end of the piece, and this shared point
        // is what the end rules work from. The insertion point at 1150 lies between the fitting's
        // two ends.
        fitting = builder->PartAt(name, {1150, 0, 0}, {{1000, 0, 0}, {1300, 0, 0}}, 1);
        piece = builder->Piece(L"RT-001", {0, 0, 0}, {1000, 0, 0}, 1);
        group = builder->Group(L"*", {piece, fitting});
        // This is an EXPECT because gtest's ASSERT macros return without a value and cannot be
        // used in a function that returns an id.
        EXPECT_EQ(hostutil::WriteXDataStrings(fitting, L"KX_DUCTPARA", parameters),
                  hostutil::XDataWrite::Written);
        return fitting;
    }
    FittingRegeneration Regeneration(int mode, int endKind, host::Entity* preview = nullptr)
    {
        FittingRegeneration r;
        r.mode = mode;
        r.entity = preview;
        // The second part is the group holding both members, not the fitting, which has a field of
        // its own.
        r.firstPart = piece;
        r.secondPart = group;
        r.fitting = fitting;
        r.first = endKind;
        r.second = 1;
        r.value = 150.0;
        r.jointStart = kOld;
        r.jointEnd = kNew;
        // The regeneration writes the new place through this pointer into the fixture, so the
        // result can be read after the temporary request is gone.
        r.insertion = &placed;
        return r;
    }
    host::StringList Parameters() const
    {
        // A fitting without stored data reads as an empty list, so a lost record shows up as a
        // failed comparison.
        return hostutil::XDataStrings(fitting, L"KX_DUCTPARA").value_or(host::StringList());
    }
    std::wstring Item(const wchar_t* key) const
    {
        // Keys are passed with their colon, so S2: cannot match a longer key such as S21:. The
        // first match wins, and a missing key gives an empty string.
        for (const std::wstring& item : Parameters())
            if (item.starts_with(key))
                return item;
        return {};
    }
    // The drag sample on a preview copy, then the drawing part after the drag.
    void DragThenAccept(int endKind)
    {
        host::Entity* made = nullptr;
        ASSERT_EQ(MakeDragCopyOfPart(&made, fitting), 0);
        // The copy comes back as a raw pointer. The fixture takes ownership and keeps it beyond
        // this helper, because a test inspects the preview afterwards.
        preview.reset(made);
        const host::StringList before = Parameters();
        // The sample stores its values in the slot the counter points to and then moves the
        // counter on by one, hence the 1 expected below.
        RouteEditStateValue().fittingSlot = 0;
        RegenerateFittingParams(Regeneration(kRegenerateOpenEntity, endKind, preview.get()), false);
        EXPECT_EQ(Parameters(), before) << "the drag sample changes only the preview";
        EXPECT_EQ(RouteEditStateValue().fittingSlot, 1);
        sampled = placed;
        // Clearing the place after saving the sampled one means a later match with the expected
        // point must come from the accept pass.
        placed = {};
        // Without this reset the accept pass would start at slot 1, past the values the sample
        // left in slot 0.
        RouteEditStateValue().fittingSlot = 0;
        RegenerateFittingParams(Regeneration(kRegenerateDrawingPart, endKind), true);
        EXPECT_EQ(RouteEditStateValue().fittingSlot, 1);
    }

    host::ObjectId fitting, piece, group;
    std::unique_ptr<host::Entity> preview;
    // This start value equals neither joint, so a place that was never written can be recognised.
    host::Point3d placed{-1, -1, -1};
    host::Point3d sampled;
};

TEST_F(FittingParamRegenTest, TheLoadInstallsTheRegeneratorsTheFittingsAreRedrawnWith)
{
    // Nothing in this test installs the functions; it reads what loading the plug-in has already
    // registered for the duct family.
    const duct::FittingRebuilders& rebuilders =
        duct::FittingRebuildersOf(duct::FittingFamily::Duct);
    EXPECT_NE(rebuilders.redraw, nullptr);
    EXPECT_NE(rebuilders.rebuildByKind, nullptr);
}

TEST_F(FittingParamRegenTest, AHopperAtTheSecondEndLosesTheChangeFromItsSize)
{
    Fitting(L"RBHP-001", {L"複線PG:RBHP01", L"VsNo:1", L"S2:1000"});
    // The piece meets the fitting at its second point (A) and the fitting at its first (not B).
    ASSERT_EQ(AdjustableFamilyOf(fitting, Parameters()), AdjustableFamily::Hopper);
    DragThenAccept(2);
    // A is yes and the end kind is 2, so the size becomes 1000 - 150 = 850. It is stored with six
    // decimals.
    EXPECT_EQ(Item(L"S2:"), L"S2:850.000000");
    EXPECT_TRUE(sampled.IsEqualTo(kNew));
    EXPECT_TRUE(placed.IsEqualTo(kNew));
    auto* reference = host::Cast<host::BlockReference>(preview.get());
    ASSERT_NE(reference, nullptr);
    // Reshaping the preview must leave its rotation and scale as they were.
    EXPECT_DOUBLE_EQ(reference->RotationRad(), 0.0);
    EXPECT_DOUBLE_EQ(reference->ScaleFactors().sx, 1.0);
}

TEST_F(FittingParamRegenTest, EndKindThreeChangesOnlyThePlace)
{
    Fitting(L"RBHP-001", {L"複線PG:RBHP01", L"VsNo:1", L"S2:1000"});
    DragThenAccept(3);
    // The size keeps its value but is still written again, which is why 1000 now carries six
    // decimals.
    EXPECT_EQ(Item(L"S2:"), L"S2:1000.000000");
    EXPECT_TRUE(placed.IsEqualTo(kNew));
}

TEST_F(FittingParamRegenTest, AnLjd140TeeAlongThePieceLosesTheChangeAtItsFirstEnd)
{
    Fitting(L"RBTS-001", {L"複線PG:LJD140", L"VsNo:1", L"複線角度:0", L"S3:500"});
    ASSERT_EQ(AdjustableFamilyOf(fitting, Parameters()), AdjustableFamily::Tee);
    DragThenAccept(0);
    // The change is subtracted here: 500 - 150 = 350.
    EXPECT_EQ(Item(L"S3:"), L"S3:350.000000");
    EXPECT_TRUE(placed.IsEqualTo(kOld)) << "a tee whose size changed stays at the old end";
}

TEST_F(FittingParamRegenTest, AnLjd111BranchFollowsTheSizeRule)
{
    Fitting(L"RBSD-001", {L"複線PG:LJD111", L"VsNo:1", L"S2:700"});
    ASSERT_EQ(AdjustableFamilyOf(fitting, Parameters()), AdjustableFamily::Branch);
    DragThenAccept(1);
    // The sum is 700 + 150 = 850. B is no for this fitting, so the place moves to the new end
    // although the size changed.
    EXPECT_EQ(Item(L"S2:"), L"S2:850.000000") << "A yes at the first end grows the size";
    EXPECT_TRUE(placed.IsEqualTo(kNew));
}

TEST_F(FittingParamRegenTest, TheSecondFittingOfASampleKeepsItsOwnValues)
{
    Fitting(L"RBHP-001", {L"複線PG:RBHP01", L"VsNo:1", L"S2:1000"});
    RouteEditStateValue().fittingSlot = 0;
    host::StringList list = Parameters();
    (void)RegenerateFittingShape(Regeneration(kRegenerateOpenEntity, 2), list);
    // A second fitting in the same sample computes into the other slot.
    host::StringList other{L"複線PG:RBHP01", L"VsNo:1", L"S2:400"};
    (void)RegenerateFittingShape(Regeneration(kRegenerateOpenEntity, 3), other);
    EXPECT_EQ(RouteEditStateValue().fittingSlot, 2);
    // Going back to slot 0 makes the accept pass take the first fitting's values, 1000 - 150 =
    // 850.
    RouteEditStateValue().fittingSlot = 0;
    RegenerateFittingParams(Regeneration(kRegenerateDrawingPart, 2), true);
    EXPECT_EQ(Item(L"S2:"), L"S2:850.000000");
}

TEST_F(FittingParamRegenTest, AnUnknownShapeCodeIsRebuiltByKindAndTheBaseLengthRestored)
{
    const host::StringList list{L"複線PG:ZZ999", L"単線PG:Hopper", L"単線倍率:1",
                                L"HFLG:4",       L"HLE2:150",      L"VsNo:1",
                                L"S2:1000"};
    Fitting(L"RBHP-001", list);
    // A twin rebuilt by kind directly gives the geometry the regeneration must leave.
    const host::ObjectId twin = builder->PartAt(L"RBHP-002", {1150, 500, 0},
                                                {{1000, 500, 0}, {1300, 500, 0}}, 1);
    // The twin is counted before its rebuild, so the later comparison proves that geometry was
    // really drawn and that two undrawn blocks do not pass as equal.
    const std::size_t marksOnly = BlockEntityCount(twin);
    // An unusual length is set so that a rebuild which changes the shared base length and fails to
    // put it back is noticed.
    DuctCore_SetSymbolLength(123.0);
    DragThenAccept(2);
    EXPECT_DOUBLE_EQ(DuctCore_GetSymbolLength(), 123.0);
    EXPECT_EQ(Item(L"S2:"), L"S2:850.000000");
    // The twin from the list the fitting was left with (its size and arm items rewritten).
    ASSERT_EQ(DuctParts_RebuildFittingByKind(twin, 1.0, Parameters()), 0);
    EXPECT_NE(BlockEntityCount(twin), marksOnly) << "the rebuild by kind draws the fitting";
    EXPECT_EQ(BlockEntityCount(fitting), BlockEntityCount(twin));
}

TEST_F(FittingParamRegenTest, AcceptedWithoutADragSampleTheSizeIsWorkedOutNotZeroed)
{
    Fitting(L"RBHP-001", {L"複線PG:RBHP01", L"VsNo:1", L"S2:1000"});
    // No sample ran for this fitting, so the accept pass has to compute 1000 - 150 = 850 itself.
    RouteEditStateValue().fittingSlot = 0;
    RegenerateFittingParams(Regeneration(kRegenerateDrawingPart, 2), true);
    EXPECT_EQ(Item(L"S2:"), L"S2:850.000000");
    EXPECT_TRUE(placed.IsEqualTo(kNew));
}

TEST_F(FittingParamRegenTest, AnEmptyListChangesNothing)
{
    Fitting(L"RBHP-001", {});
    DuctCore_SetSymbolLength(77.0);
    host::StringList empty;
    RouteEditStateValue().fittingSlot = 0;
    // Both calls return the current base length, 77, for an empty list. They stop before the slot
    // counter or the place is touched, as the checks below show.
    EXPECT_DOUBLE_EQ(RegenerateFittingShape(Regeneration(kRegenerateDrawingPart, 2), empty), 77.0);
    EXPECT_DOUBLE_EQ(UpdateFittingBlockInPlace(Regeneration(kRegenerateDrawingPart, 2), empty),
                     77.0);
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(RouteEditStateValue().fittingSlot, 0);
    EXPECT_DOUBLE_EQ(DuctCore_GetSymbolLength(), 77.0);
    EXPECT_TRUE(placed.IsEqualTo({-1, -1, -1}));
}

TEST_F(FittingParamRegenTest, AFittingOfNoAdjustableFamilyIsRedrawnWithItsListUnchanged)
{
    Fitting(L"RB90L-001", {L"複線PG:LJD100", L"VsNo:1", L"S2:1000"});
    EXPECT_EQ(AdjustableFamilyOf(fitting, Parameters()), AdjustableFamily::None);
    DragThenAccept(2);
    // The missing decimals show that the list was not rewritten. The slot counter still moves on,
    // because the shared helper expects 1 after both passes for this fitting too.
    EXPECT_EQ(Item(L"S2:"), L"S2:1000");
    EXPECT_TRUE(sampled.IsEqualTo({-1, -1, -1})) << "no new place is given";
}

}  // namespace
}  // namespace tarvo::routeedit
