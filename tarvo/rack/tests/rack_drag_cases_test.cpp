// The drag update of a rack route by its start part: the slope set, the tee and the bend with
// size change at a straight piece, the tee a bend becomes, the 3-way branch at a tee, the
// continuation of a riser, the refusal at a cross, and the sizes taken from a picked part.
#include "tarvo/rack/rack_drag_updates.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/tests/route_drawing_builder.h"
#include "tarvo/app/tests/tarvo_fixture.h"
#include "tarvo/rack/rack_drag_preview.h"
#include "tarvo/rack/rack_fitting_state.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_preview_services.h"

#include "host/base/text.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"

#include <optional>
#include <string>
#include <vector>

namespace tarvo::rack {
namespace {

// Each test builds a preview for a route starting at (5000,0), the end of the one straight piece,
// then calls Update with a drag point and a list of picked parts. Results come back by two ways:
// the entities and flags held in the drag's slots, and the records in the global RackPieceTable.
// The sizes, levels and that table are globals shared with other tests, so SetUp sets the sizes
// and levels, and tests clear the table themselves.
class RackDragCasesTest : public tarvo::testing::TarvoTest {
protected:
    void SetUp() override
    {
        TarvoTest::SetUp();
        builder.emplace();
        RackMainWidth = RackBranchWidth = 300;
        RackMainHeight = RackBranchHeight = 100;
        RackBranchLevel = 2500;
        RackRouteLevel = 2500;
        piece = builder->Piece(L"RT-001", {0, 0, 0}, {5000, 0, 0}, 4);
        // Update hands over only the data record, so the record has to point back to its drag
        // before the first call.
        drag.Data().drag = &drag;
    }
    void TearDown() override
    {
        // The preview entities go while the builder still exists, and the base class is torn down
        // last, the reverse of SetUp.
        drag.RemoveAll(1);
        builder.reset();
        TarvoTest::TearDown();
    }
    // The preview of a kind for a route starting at (5000,0) on the piece's end.
    void Preview(int kind)
    {
        (void)BuildRackDragPreview(kind, drag, {5000, 0, 0}, {0, 0, 0}, {5000, 4000, 0},
                                   {9000, 0, 0}, {}, palette);
    }
    // The drag line starts at the piece's end, so a current point of (9000,0) runs straight on
    // along the piece and (5000,4000) turns a right angle. The tests expect 0 for an accepted part
    // and -1 for a refusal.
    int Update(const host::Point3d& current, host::ObjectIdList picked)
    {
        const host::Line line({5000, 0, 0}, current);
        return RackCore_DragUpdate(drag.Data(), palette, line, picked);
    }
    // An empty name means that the slot holds no block reference; the cast also gives null for an
    // empty slot.
    std::wstring BlockName(int slot) const
    {
        auto* reference = dynamic_cast<host::BlockReference*>(drag.At(slot));
        if (reference == nullptr)
            return {};
        return host::OpenForRead<host::BlockRecord>(reference->BlockRecordId())->Name();
    }
    // -1 keeps a slot without a block reference apart from a block with no entities, which gives
    // 0.
    int EntityCount(int slot) const
    {
        auto* reference = dynamic_cast<host::BlockReference*>(drag.At(slot));
        if (reference == nullptr)
            return -1;
        return static_cast<int>(
            host::OpenForRead<host::BlockRecord>(reference->BlockRecordId())->EntityIds().size());
    }
    // The flag starts at -1, so a slot that reports nothing is neither shown (1) nor hidden (0).
    int Shown(int slot) const
    {
        int flag = -1;
        (void)drag.At(slot, &flag);
        return flag;
    }
    host::Point3d Position(int slot) const
    {
        auto* reference = dynamic_cast<host::BlockReference*>(drag.At(slot));
        return reference != nullptr ? reference->Position() : host::Point3d{-1, -1, -1};
    }
    // Building a preview records slots as well. Clearing them between Preview and Update means
    // that a code found afterwards was written by the update.
    void ClearSlots()
    {
        for (RackPieceSlot& slot : RackPieceTable)
            slot = {};
    }

    // Optional because the builder may be made only after the base SetUp has run and must be gone
    // before the base TearDown.
    std::optional<kxcomn_test::RouteDrawingBuilder> builder;
    host::ObjectId piece;
    CDrag drag;
    CCRackView palette;
};

// A refusal returns -1 and leaves the preview exactly as it was, with no slot recorded. The
// palette's shape mode is the exception: it still changes to 1 at a cross.
TEST_F(RackDragCasesTest, NoPickedPartOrACrossStopsTheRoute)
{
    Preview(0);
    EXPECT_EQ(Update({5000, 4000, 0}, {}), -1);
    // Four ports around (5000,0), one in each direction along x and y, so no side is left for a
    // new branch.
    const host::ObjectId cross =
        builder->PartAt(L"RBC-001", {5000, 0, 0},
                        {{4800, 0, 0}, {5200, 0, 0}, {5000, 200, 0}, {5000, -200, 0}}, 4);
    const std::wstring before = BlockName(0);
    const int entities = EntityCount(0);
    ClearSlots();
    // The straight piece comes first in the list and would be accepted alone; the cross beside it
    // still decides the result.
    EXPECT_EQ(Update({5000, 4000, 0}, {piece, cross}), -1);
    EXPECT_EQ(palette.shapeChangeMode, 1);
    EXPECT_EQ(drag.Length(), 1);
    EXPECT_EQ(BlockName(0), before);
    EXPECT_EQ(EntityCount(0), entities);
    EXPECT_TRUE(RackPieceTable[0].code.empty()) << "nothing recorded";
    // Any other part type is refused too.
    const host::ObjectId other = builder->PartAt(L"XX-001", {0, 0, 0}, {{0, 0, 0}}, 4);
    EXPECT_EQ(Update({5000, 4000, 0}, {other}), -1);
}

// The same piece and drag point give three different updates; only the preview kind built
// beforehand differs.
TEST_F(RackDragCasesTest, StraightPieceStartChoosesTheUpdateByThePreview)
{
    struct Case {
        int kind;
        int shapeMode;
        int slots;  // slots recorded
        const wchar_t* slot0Code;
    } cases[] = {
        {0, 0, 1, L"LJDF2"},  // bend
        {1, 1, 1, L"LJDF"},   // tee
        {4, 2, 2, L"LJDF2"},  // bend with size change
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        Preview(c.kind);
        ClearSlots();
        // No case expects 9, so a mode the update failed to set would show up.
        palette.shapeChangeMode = 9;
        ASSERT_EQ(Update({5000, 4000, 0}, {piece}), 0);
        EXPECT_EQ(palette.shapeChangeMode, c.shapeMode);
        // Only the slots the case names are checked. Kind 4 records a second one for the size
        // change, at the same level and with the same count as the bend.
        for (int slot = 0; slot < c.slots; ++slot) {
            SCOPED_TRACE(slot);
            EXPECT_FALSE(RackPieceTable[slot].code.empty());
            EXPECT_EQ(RackPieceTable[slot].level, 2500.0);
            EXPECT_EQ(RackPieceTable[slot].count, 1.0);
        }
        // Codes are compared by their start, since a suffix may follow. The tee row checks just
        // the common LJDF stem; the next test lists the branch codes in full.
        EXPECT_TRUE(host::StartsWithCaseless(RackPieceTable[0].code, c.slot0Code))
            << host::ToUtf8(RackPieceTable[0].code);
    }
}

// The drag point (3000,4000) lies 2000 back from the piece's end, so the route leans over the
// piece instead of leaving it at a right angle.
TEST_F(RackDragCasesTest, TeeIntoThePieceUsesABranchGenerator)
{
    Preview(1);
    ASSERT_EQ(Update({3000, 4000, 0}, {piece}), 0);
    const std::wstring code = RackPieceTable[0].code;
    EXPECT_TRUE(code == L"LJDF50" || code == L"LJDF5A" || code == L"LJDF60" || code == L"LJDF6A")
        << host::ToUtf8(code);
    // The slot's text and the global table name must agree after the update, because both name the
    // table the fitting was taken from.
    std::wstring text;
    (void)drag.At(0, nullptr, &text);
    EXPECT_EQ(text, RackFittingTable);
}

// Two drags on one preview show both places of the size change. With a corner it moves on to the
// far end of the bend; straight ahead there is no corner, so the bend is hidden and the size
// change returns to the start point.
TEST_F(RackDragCasesTest, SizeChangeFollowsTheBendOrSitsAtTheDragStart)
{
    // A start width of 400 against a current width of 300 gives the size change something to
    // bridge.
    RackMainWidth = 400;
    Preview(4);
    ASSERT_EQ(Update({5000, 4000, 0}, {piece}), 0);
    EXPECT_EQ(Shown(0), 1);
    EXPECT_EQ(Shown(1), 1);
    EXPECT_EQ(RackPieceTable[1].code, L"LJDF10");
    EXPECT_EQ(RackPieceTable[0].params[0], 400.0) << "the bend is drawn for the start size";
    // The bend needs the start size while the current size is 300, so the current size has to be
    // in place again when the update returns.
    EXPECT_EQ(RackBranchWidth, 300) << "the current size is back";
    const host::Point3d atBend = Position(1);
    EXPECT_GT(atBend.DistanceTo({5000, 0, 0}), 1.0) << "the size change sits at the bend's end";

    ASSERT_EQ(Update({9000, 0, 0}, {piece}), 0);
    EXPECT_EQ(Shown(0), 0) << "no bend along the piece";
    EXPECT_EQ(Shown(1), 1);
    EXPECT_LT(Position(1).DistanceTo({5000, 0, 0}), 1e-9);
}

// RackBranchLevel stays at 2500 as the start level and RackRouteLevel is the level being dragged
// to. Slots 0 to 2 stay at the start level and slot 3 takes the new one. The count of slot 2 is
// the signed difference: 3500 - 2500 = 1000 rising, 1500 - 2500 = -1000 falling.
TEST_F(RackDragCasesTest, SlopeSetRecordsItsFourSlots)
{
    struct Case {
        int rising;
        double current;
    } cases[] = {{1, 3500}, {0, 1500}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rising);
        RackRisingFlag = c.rising;
        // The case before leaves its own level here, so the preview is built at the start level
        // again; the new level is set only after the preview exists.
        RackRouteLevel = 2500;
        Preview(5);
        ASSERT_EQ(drag.Length(), 4);
        RackRouteLevel = c.current;
        ClearSlots();
        ASSERT_EQ(Update({5000, 4000, 0}, {piece}), 0);
        EXPECT_EQ(Shown(0), 1);
        EXPECT_EQ(RackPieceTable[0].level, 2500.0);
        EXPECT_EQ(RackPieceTable[1].level, 2500.0);
        EXPECT_EQ(RackPieceTable[2].level, 2500.0);
        EXPECT_EQ(RackPieceTable[2].count, c.current - 2500.0);
        EXPECT_EQ(RackPieceTable[3].level, c.current);
        // Rising: inside elbow toward the piece; falling: outside.
        EXPECT_EQ(RackPieceTable[1].code, c.rising ? L"LJDF22" : L"LJDF21");
        EXPECT_EQ(RackPieceTable[3].code, c.rising ? L"LJDF21" : L"LJDF22");
        // The slope starts past the bend by the inside elbow's reach.
        const double reach = RackCore_InsideElbowReach(0);
        EXPECT_GT(reach, 0.0);
        // The drag runs toward +y from y = 0, so the y of the slope's start is its distance from
        // the route start and has to cover at least the elbow's reach.
        EXPECT_GT(Position(2).y, reach - 1e-6);
        // The slope and the elbow below or above it are inserted at one point, so they move
        // together.
        EXPECT_LT(Position(2).DistanceTo(Position(1)), 1e-9);

        ASSERT_EQ(Update({9000, 0, 0}, {piece}), 0);
        EXPECT_EQ(Shown(0), 0) << "no bend along the piece";
        EXPECT_LT(Position(2).DistanceTo({5000, 0, 0}), 1e-9);
    }
    // The flag is a global that this fixture's SetUp does not set, so it is put back for the tests
    // that follow.
    RackRisingFlag = 0;
}

// The outcome depends on the picked bend and the preview together: with a tee preview the slot
// becomes a tee, with a bend preview the update returns 0 and records nothing. A result of 0
// therefore does not prove that a slot was written.
TEST_F(RackDragCasesTest, BendWithATeePreviewBecomesATee)
{
    // The ports look toward -x and +y. A drag to (5600,0) adds +x, opposite the first port, which
    // gives a straight run with one branch.
    const host::ObjectId bend =
        builder->PartAt(L"RBL-001", {5000, 0, 0}, {{4700, 0, 0}, {5000, 300, 0}}, 4);
    Preview(1);
    ClearSlots();
    ASSERT_EQ(Update({5600, 0, 0}, {piece, bend}), 0);
    EXPECT_EQ(palette.shapeChangeMode, 1);
    EXPECT_TRUE(host::StartsWithCaseless(RackPieceTable[0].code, L"LJDF5") ||
                host::StartsWithCaseless(RackPieceTable[0].code, L"LJDF6"))
        << host::ToUtf8(RackPieceTable[0].code);
    // Without a tee in the preview the bend is left as it is.
    Preview(0);
    ClearSlots();
    ASSERT_EQ(Update({5600, 0, 0}, {piece, bend}), 0);
    EXPECT_EQ(palette.shapeChangeMode, 0);
    EXPECT_TRUE(RackPieceTable[0].code.empty());
}

// The tee has ports toward -x, +x and +y, and the drag to (5000,-2000) leaves by the one free
// side, -y.
TEST_F(RackDragCasesTest, TeeBecomesAThreeWayBranch)
{
    const host::ObjectId tee = builder->PartAt(
        L"RBT-001", {5000, 0, 0}, {{4700, 0, 0}, {5300, 0, 0}, {5000, 300, 0}}, 4);
    Preview(3);
    drag.m_basePoint = {5000, -2000, 0};
    ClearSlots();
    ASSERT_EQ(Update({5000, -2000, 0}, {tee}), 0);
    EXPECT_EQ(palette.shapeChangeMode, 1);
    EXPECT_TRUE(RackPieceTable[0].code == L"LJDF7B" || RackPieceTable[0].code == L"LJDF7C")
        << host::ToUtf8(RackPieceTable[0].code);
    EXPECT_EQ(RackPieceTable[0].level, 2500.0);

    // The name alone does not make a tee: with two ports where three are needed, the function
    // refuses the part. It is called directly here, so the result is not that of the choice by
    // part type.
    const host::ObjectId twoPorts =
        builder->PartAt(L"RBT-002", {0, 0, 0}, {{-300, 0, 0}, {300, 0, 0}}, 4);
    dragdata& data = drag.Data();
    const host::Line line({0, 0, 0}, {0, -2000, 0});
    EXPECT_EQ(RackCore_DragCrossFromTee(data, palette, line, twoPorts), -1);
}

// The riser's S401 is one end of its height and S304 its signed extent. Slot 0 takes the lower end
// as level and the extent without sign: 1000 with -300 gives 700 and 300, 1000 with 300 gives 1000
// and 300.
TEST_F(RackDragCasesTest, RiserGivesSlotZeroItsLevelAndExtent)
{
    struct Case {
        const wchar_t* s304;
        double level;
        double extent;
    } cases[] = {{L"-300", 700, 300}, {L"300", 1000, 300}, {L"0", 1000, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.s304));
        const host::ObjectId riser = builder->PartAt(L"RBS-001", {5000, 0, 0}, {{5000, 0, 0}}, 4,
                                                     {{L"S401", L"1000"}, {L"S304", c.s304}});
        Preview(4);  // two entities to reshape: the riser section and the elbow
        ASSERT_EQ(drag.Length(), 2);
        // The riser's height is read from the first located object, not from the picked list, so
        // both have to name the riser here.
        drag.Data().locate.ids = {riser};
        ClearSlots();
        ASSERT_EQ(Update({5000, 4000, 0}, {riser}), 0);
        EXPECT_EQ(palette.shapeChangeMode, 3);
        EXPECT_EQ(RackPieceTable[0].level, c.level);
        EXPECT_EQ(RackPieceTable[0].count, c.extent);
        EXPECT_TRUE(RackPieceTable[0].code == L"LRDF0") << host::ToUtf8(RackPieceTable[0].code);
        EXPECT_EQ(RackPieceTable[1].code, L"LJDF21") << "up: the outside elbow";
        EXPECT_LT(Position(1).DistanceTo({5000, 0, 0}), 1e-9);
        EXPECT_LT(Position(0).DistanceTo({5000, 0, 0}), 1e-9);
    }
    // Down, and a first picked object that is no riser: inside elbow, start level.
    const host::ObjectId riser =
        builder->PartAt(L"RBS-002", {5000, 0, 0}, {{5000, 0, 0}}, 4, {{L"S401", L"1000"}});
    // This state selects the inside elbow; the cases above ran with the palette's initial state
    // and got the outside one.
    palette.riseDropState = 1;
    drag.Data().locate.ids = {piece};
    // 1800 differs from the riser's own 1000 and the fixture's 2500, so the level checked below
    // can only come from this global.
    RackBranchLevel = 1800;
    ASSERT_EQ(Update({5000, 4000, 0}, {riser}), 0);
    EXPECT_EQ(RackPieceTable[1].code, L"LJDF22");
    EXPECT_EQ(RackPieceTable[0].level, 1800.0);
}

// The updates of one drag reshape the blocks in place. If a sample added entities without removing
// the old ones, the blocks would grow with each mouse move.
TEST_F(RackDragCasesTest, PreviewEntityCountStaysAfterTheFirstSample)
{
    Preview(5);
    RackRouteLevel = 3500;
    // The counts are taken after one update, because the first one may still change what the
    // preview was built with.
    ASSERT_EQ(Update({5000, 4000, 0}, {piece}), 0);
    std::vector<int> counts;
    for (int slot = 0; slot < drag.Length(); ++slot)
        counts.push_back(EntityCount(slot));
    // The samples cover both sides of the piece, a slanting drag, the straight run on which the
    // bend is hidden, and finally the first point again. The hidden slot has to keep its count
    // too.
    const host::Point3d samples[] = {{5000, 3000, 0}, {5000, -3000, 0}, {8000, 2000, 0},
                                     {9000, 0, 0},    {5000, 4000, 0}};
    for (const host::Point3d& p : samples) {
        ASSERT_EQ(Update(p, {piece}), 0);
        ASSERT_EQ(drag.Length(), 4);
        for (int slot = 0; slot < 4; ++slot)
            EXPECT_EQ(EntityCount(slot), counts[static_cast<std::size_t>(slot)]) << slot;
    }
}

// SSP1 holds width and height of ports 1 and 2, SSP2 those of port 3. Two ports of equal width
// become start and current size, and the palette shows the remaining port. In the second case the
// pair is 300 x 100 and 300 x 90: the widths match although the heights do not.
TEST_F(RackDragCasesTest, SizesFromATeeFollowItsMatchingPorts)
{
    struct Case {
        const wchar_t* ssp1;
        const wchar_t* ssp2;
        int w1, h1, w2, h2;
        const wchar_t* shownWidth;
        const wchar_t* shownHeight;
    } cases[] = {
        // Ports 1 and 2 alike: start 1, current 2, the palette shows 3.
        {L"300 100 300 100", L"200 80 0 0", 300, 100, 300, 100, L"200", L"80"},
        // Ports 1 and 3 alike: start 1, current 3, the palette shows 2.
        {L"300 100 200 80", L"300 90 0 0", 300, 100, 300, 90, L"200", L"80"},
        // All different: start 2, current 3, the palette shows 1.
        {L"400 150 300 100", L"200 80 0 0", 300, 100, 200, 80, L"400", L"150"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.ssp1));
        const host::ObjectId tee = builder->PartAt(
            L"RBT-001", {0, 0, 0}, {{-300, 0, 0}, {300, 0, 0}, {0, 300, 0}}, 4,
            {{L"SSP1", c.ssp1}, {L"SSP2", c.ssp2}, {L"S401", L"1200"}});
        ASSERT_EQ(RackCore_TakeSizesFromPart(tee, palette), 0);
        int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
        RackCore_GetSizeState(w1, h1, w2, h2);
        EXPECT_EQ(w1, c.w1);
        EXPECT_EQ(h1, c.h1);
        EXPECT_EQ(w2, c.w2);
        EXPECT_EQ(h2, c.h2);
        EXPECT_EQ(RackBranchLevel, 1200.0);
        EXPECT_EQ(palette.widthText, c.shownWidth);
        EXPECT_EQ(palette.heightText, c.shownHeight);
    }
    // A straight piece has one size, from S121 and S122, which serves as start and current size
    // and is shown as well. 500 x 120 occurs in no case above, so values left over from them would
    // not match.
    const host::ObjectId straight = builder->Piece(
        L"RT-002", {0, 0, 0}, {1000, 0, 0}, 4, {{L"S121", L"500"}, {L"S122", L"120"},
                                               {L"S401", L"900"}});
    ASSERT_EQ(RackCore_TakeSizesFromPart(straight, palette), 0);
    int w1 = 0, h1 = 0, w2 = 0, h2 = 0;
    RackCore_GetSizeState(w1, h1, w2, h2);
    EXPECT_EQ(w1, 500);
    EXPECT_EQ(h1, 120);
    EXPECT_EQ(w2, 500);
    EXPECT_EQ(h2, 120);
    EXPECT_EQ(RackBranchLevel, 900.0);
    EXPECT_EQ(palette.widthText, L"500");
    EXPECT_EQ(palette.heightText, L"120");
}

// The same rebuild runs twice on the same bend, first without and then with the joint builder in
// the global hook, so the hook alone accounts for the tee.
TEST_F(RackDragCasesTest, InstalledJointBuilderTurnsAPickedBendIntoATee)
{
    const host::ObjectId bend =
        builder->PartAt(L"RBL-001", {5000, 0, 0}, {{4700, 0, 0}, {5000, 300, 0}}, 4);
    // RebuildRackStartPreview is given no drag line, so the direction of the route has to be set
    // in the drag data first.
    drag.Data().point = {5600, 0, 0};
    // Without a joint builder the bend preview stays a bend.
    Preview(0);
    // Emptied explicitly, since the hook is a global and may hold a builder from earlier.
    RackJointPreview = nullptr;
    ClearSlots();
    ASSERT_EQ(RebuildRackStartPreview(drag, palette, bend), 0);
    EXPECT_TRUE(host::StartsWithCaseless(RackPieceTable[0].code, L"LJDF2"))
        << host::ToUtf8(RackPieceTable[0].code);
    Preview(0);
    InstallRackJointPreview();
    ASSERT_NE(RackJointPreview, nullptr);
    ClearSlots();
    // The pointer is kept to compare identity after the rebuild; equal contents would not show
    // whether the entity was replaced.
    host::Entity* const before = drag.At(0);
    ASSERT_EQ(RebuildRackStartPreview(drag, palette, bend), 0);
    const std::wstring code = RackPieceTable[0].code;
    EXPECT_TRUE(host::StartsWithCaseless(code, L"LJDF5") ||
                host::StartsWithCaseless(code, L"LJDF6"))
        << host::ToUtf8(code);
    EXPECT_EQ(drag.At(0), before) << "the preview entity is reshaped, not replaced";
    std::wstring text;
    (void)drag.At(0, nullptr, &text);
    // Every text ends with an empty string, so the check below means something only when the table
    // name is not empty.
    ASSERT_FALSE(RackFittingTable.empty());
    EXPECT_TRUE(text.ends_with(RackFittingTable)) << host::ToUtf8(text);
    // The hook outlives the fixture, so it is emptied for the tests that follow.
    RackJointPreview = nullptr;
}

}  // namespace
}  // namespace tarvo::rack
