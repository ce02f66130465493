// Equipment copied and moved with the placement palette, and the batch move's preparation: the
// parts equal to the reference, the parts on its frontage row and depth column, and the folded
// frontage direction.
#include "tarvo/equipment/tools/tests/equipment_tools_fixture.h"

#include "tarvo/equipment/kiki_dialog.h"
#include "tarvo/equipment/palette/kiki_palette_host.h"
#include "tarvo/equipment/palette/kiki_placement_settings.h"
#include "tarvo/equipment/tools/kiki_copy_commands.h"

#include "hostutil/xdata.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/settings.h"

#include "host/editor/drag_wait_hook.h"

#include <gtest/gtest.h>

namespace tarvo::testing {
namespace {

using namespace tarvo::equipment::tools;
using equipment::KikiPlacement;

// Works on bare points, without a drawing. The counts include the reference itself: with b at
// (1000,1000), the row y = 1000 holds x = 1000, 1600 and 2200, so along is 3, and the column x =
// 1000 holds y = 1000 and 1900, so across is 2.
TEST(BatchMovePreparationTest, PartsOnTheRowAndColumnThroughTheReferenceAreCounted)
{
    const host::Point3d b{1000, 1000, 0};
    std::vector<host::Point3d> grid;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j)
            grid.push_back({b.x + 600.0 * i, b.y + 900.0 * j, 0});
    AxisCounts counts = CountPointsOnReferenceAxes(b, grid, 0);
    EXPECT_EQ(counts.along, 3);
    EXPECT_EQ(counts.across, 2);
    EXPECT_FALSE(NeedsCountDialog(grid.size(), counts)) << "3 × 2 equal parts";
    // The point dropped is the last one pushed, (2200,1900), which lies on neither axis of the
    // reference. The counts therefore stay 3 and 2, but 3 × 2 = 6 no longer matches the five parts
    // and the user has to be asked.
    std::vector<host::Point3d> five(grid.begin(), grid.end() - 1);
    EXPECT_TRUE(NeedsCountDialog(five.size(), CountPointsOnReferenceAxes(b, five, 0)));

    struct Case {
        double off;
        int along;
    };
    // The tolerance is a strict bound on either side of the row: 0.19 off still counts, 0.2 does
    // not, and then only the reference is left.
    for (const Case c : {Case{0.19, 2}, Case{0.2, 1}, Case{-0.19, 2}}) {
        SCOPED_TRACE(c.off);
        counts = CountPointsOnReferenceAxes(b, {b, {b.x + 600, b.y + c.off, 0}}, 0);
        EXPECT_EQ(counts.along, c.along);
    }
    // A turned grid: the frontage at 90 degrees runs up.
    counts = CountPointsOnReferenceAxes(b, {b, {b.x, b.y + 600, 0}, {b.x - 900, b.y, 0}}, 90);
    // The part 600 up lies on the turned row and the one 900 to the left on the turned column; the
    // reference is counted on both.
    EXPECT_EQ(counts.along, 2);
    EXPECT_EQ(counts.across, 2);
    // -270 + 360 = 90, so the part above is on the row again.
    counts = CountPointsOnReferenceAxes(b, {b, {b.x, b.y + 600, 0}}, -270);
    EXPECT_EQ(counts.along, 2) << "directions are normalised first";
}

// A frontage line has no sense of direction, so opposite angles must give one result: 0 and 180
// give 0, 90 and 270 give 90. The bound at 90 is inclusive: 90 stays, while 91 turns by 180 to
// 271. Input outside 0 to 360 is wrapped as well, -45 to 315 and 400 to 40.
TEST(BatchMovePreparationTest, FrontageLinesFoldIntoTheRightHalf)
{
    struct Case {
        double in, out;
    };
    for (const Case c : {Case{180, 0}, Case{270, 90}, Case{90, 90}, Case{91, 271},
                         Case{-45, 315}, Case{400, 40}, Case{0, 0}}) {
        SCOPED_TRACE(c.in);
        EXPECT_NEAR(FoldFrontageAngle(c.in), c.out, 1e-9);
    }
}

TEST(BatchMovePreparationTest, RecordsAreEqualWhenEveryStringIsIgnoringCase)
{
    const std::vector<std::wstring> reference{L"2|PUMP-A-01|1|", L"S401|1200|1|0|99|1|",
                                              L"SSNM|pump|1|0|99|1|"};
    // One flag per candidate, in their order. The first differs only in case, the second in its
    // S401 value; the third matches as far as it goes but is one record short, so an equal
    // beginning is not enough.
    const std::vector<bool> same = SameAttributeRecords(
        reference, {{L"2|pump-a-01|1|", L"S401|1200|1|0|99|1|", L"SSNM|PUMP|1|0|99|1|"},
                    {L"2|PUMP-A-01|1|", L"S401|1500|1|0|99|1|", L"SSNM|pump|1|0|99|1|"},
                    {L"2|PUMP-A-01|1|", L"S401|1200|1|0|99|1|"},
                    reference});
    EXPECT_EQ(same, (std::vector<bool>{true, false, false, true}));
}

class KikiCopyCommandsTest : public EquipmentToolsTest {
protected:
    void SetUp() override
    {
        EquipmentToolsTest::SetUp();
        UseSettingsText("区切り記号=|");
        // The settings file has to be written before its path is handed over here; its separator |
        // is the one the attribute records below are built with.
        KxComn_SetIniFile(Settings().settingsFile.c_str());
    }
    void TearDown() override
    {
        // Cleared here too, because an exception out of Run would skip the reset in WhileDragging
        // and leave a hook that refers to a dead local.
        host::SetDragWaitHook({});
        equipment::ResetKikiPalette();
        KxComn_SetIniFile(L"");
        EquipmentToolsTest::TearDown();
    }
    // The size goes into the S401 record alone, so two pumps made with different sizes differ in
    // exactly one record, and two made with the same size have equal records wherever they stand.
    host::ObjectId Pump(const host::Point3d& at, const wchar_t* size = L"1200")
    {
        const BoxPart box = PlaceBox(at);
        const host::StringList attributes{L"2|KK-PUMP|1|", L"SPLT|0|1|1|99|1|",
                                          std::wstring(L"S401|") + size + L"|1|0|99|1|"};
        // EXPECT and not ASSERT, since ASSERT needs a function that returns void.
        EXPECT_EQ(ApiComn_appendAttributesArray(box.reference, kxcomn::kAttributeApp, &attributes,
                                                false),
                  0);
        return box.reference;
    }
    // The palette's kind and the copy source while the drag runs; the drag is then cancelled
    // (the queue is dry).
    struct Seen {
        // Stays -1 when no palette was up during a wait, which is how a test tells that the drag
        // never started.
        int mode = -1;
        host::ObjectId source;
    };
    Seen WhileDragging(void (*command)())
    {
        Seen seen;
        // The hook writes to seen by reference, so it must be removed before this function
        // returns. If it runs more than once, the values of the last run remain.
        host::SetDragWaitHook([&] {
            if (const CKikiDlg* palette = equipment::KikiPalette()) {
                seen.mode = palette->m_mode;
                seen.source = KikiPlacement().copySource;
            }
        });
        Run(command);
        host::SetDragWaitHook({});
        return seen;
    }
};

TEST_F(KikiCopyCommandsTest, TheCopyPaletteOpensOnThePickedPartAndTheSourceIsClearedAfter)
{
    const host::ObjectId pump = Pump({3000, 3000, 0});
    // No pick is queued: the command has to take the part from the pick-first set.
    doc->SetPickFirst({pump});
    const Seen seen = WhileDragging(&RunKikiCopyCommand);
    EXPECT_EQ(seen.mode, 4);
    EXPECT_EQ(seen.source, pump);
    EXPECT_TRUE(KikiPlacement().copySource.IsNull());
    // Opened with true, which also lets an erased object open (the placing move below relies on
    // it), so the check reads the flag instead of failing on the open.
    auto opened = host::OpenForRead<host::DbObject>(pump, true);
    EXPECT_FALSE(opened->IsErased());
}

TEST_F(KikiCopyCommandsTest, AMoveAsksForThePartAndACancelledDragLeavesItWhereItWas)
{
    const host::ObjectId pump = Pump({3000, 3000, 0});
    Queue({Pick(pump)});
    const Seen seen = WhileDragging(&RunKikiMoveOneCommand);
    EXPECT_EQ(seen.mode, 4);
    EXPECT_EQ(seen.source, pump) << "the selected part is the source";
    EXPECT_EQ(doc->PickFirst(), host::ObjectIdList{pump}) << "and the pick-first set";
    auto opened = host::OpenForRead<host::DbObject>(pump, true);
    EXPECT_FALSE(opened->IsErased()) << "nothing was placed";
    EXPECT_TRUE(TakeSentCommands().empty());

    // The first move left the pump in the pick-first set; it is emptied so that the repeating move
    // asks for a part and meets the Escape.
    doc->SetPickFirst({});
    Queue({host::EscapeKey{}});
    EXPECT_EQ(WhileDragging(&RunRepeatedKikiMoveOneCommand).mode, -1) << "no palette";
    EXPECT_TRUE(TakeSentCommands().empty()) << "a cancelled move is not repeated";
}

// The part placed once at the typed point ends the move: the source is erased and one part of
// its records is left (where it stands is checked by the example's drawing check, the drag
// following the cursor there); the repeating move sends itself again.
TEST_F(KikiCopyCommandsTest, AMovePlacesThePartOnceAndErasesTheSource)
{
    const host::ObjectId pump = Pump({3000, 3000, 0});
    // Two points are queued on purpose: a move that went on placing would use up the second one as
    // well.
    Queue({Pick(pump), Typed(L"5000,1000"), Typed(L"6000,1000")});
    Run(&RunRepeatedKikiMoveOneCommand);
    auto source = host::OpenForRead<host::DbObject>(pump, true);
    ASSERT_TRUE(source);
    EXPECT_TRUE(source->IsErased()) << "the moved part is gone from where it stood";
    int moved = 0;
    auto model = host::OpenForRead<host::BlockRecord>(doc->GetDatabase().ModelSpaceId());
    for (const host::ObjectId id : model->EntityIds())
        if (hostutil::HasXData(id, L"KX_LINK")) {
            // The new part is a different object from the source, so finding 1200 here shows that
            // the records came along.
            EXPECT_EQ(CAttributeData().GetValueAttID(id, L"S401"), L"1200");
            ++moved;
        }
    EXPECT_EQ(moved, 1) << "placed once";
    EXPECT_EQ(host::InputQueue::Get().Size(), 1u) << "the second point is not taken";
    EXPECT_EQ(TakeSentCommands(), std::vector<std::wstring>{L"KX_GEN_KIKI_IDOU "});
}

TEST_F(KikiCopyCommandsTest, OnlyPartsEqualToTheReferenceAreKept)
{
    const host::ObjectId reference = Pump({0, 0, 0});
    const host::ObjectId same = Pump({600, 0, 0});
    const host::ObjectId bigger = Pump({1200, 0, 0}, L"1500");
    host::ObjectIdList kept;
    // With no candidates the result is -1, not a count of 0.
    EXPECT_EQ(FilterSameAttributes(reference, {}, kept), -1);
    EXPECT_EQ(FilterSameAttributes(reference, {same, bigger, reference}, kept), 2);
    // The kept parts follow the order of the candidates, and the reference is among them only
    // because it was passed in.
    EXPECT_EQ(kept, (host::ObjectIdList{same, reference}));
    int along = 0, across = 0;
    // Only positions matter here: the bigger pump counts although its records differ. At 180
    // degrees the row is still y = 0 with all three parts on it, and the column holds the
    // reference alone.
    EXPECT_EQ(CountOnReferenceAxes(reference, {reference, same, bigger}, 180, along, across), 0);
    EXPECT_EQ(along, 3);
    EXPECT_EQ(across, 1);
}

}  // namespace
}  // namespace tarvo::testing
