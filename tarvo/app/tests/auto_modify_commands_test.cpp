// The pre-picked edit commands on route pieces, equipment and symbols picked first, the symbol
// move's candidate switching with SHIFT, the automatic modify commands with stored parameters
// and the equipment withdraw that follows KX_KIKI_PARTS into the parts palette.
#include "tarvo/app/auto_modify_commands.h"

#include "hostutil/drag/drag.h"
#include "tarvo/duct/core/route_part_pick.h"
#include "tarvo/common/routines/route_edit_preset.h"
#include "hostutil/xdata_core.h"
#include "route_drawing_fixture.h"
#include "tarvo/annotation/anno_modify_commands.h"
#include "tarvo/annotation/anno_modify_context.h"
#include "tarvo/annotation/anno_modify_dialog.h"
#include "tarvo/app/route_piece_repairs.h"
#include "tarvo/app/shell/addin_hooks.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/command_loop.h"
#include "host/editor/command_stack.h"
#include "host/editor/plugin.h"
#include "host/editor/sysvars.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/key_state.h"
#include "host/ui/transcript.h"

#include <algorithm>
#include <memory>
#include <string>

namespace tarvo::testing {
namespace {

// TearDown removes this group by name, so a test that stops at a failed assertion does not leave
// its command registered for the next one.
constexpr wchar_t kStandInGroup[] = L"AUTO_MODIFY_TEST";
// A plain counter outside the fixture, because the command callback is a bare function with no
// context argument; SetUp puts it back to zero.
int g_kikiPartsRuns = 0;

void KikiPartsStandIn()
{
    ++g_kikiPartsRuns;
}

// Puts one route piece, one pump and one symbol into a fresh drawing and resets the state the
// commands share. A command under test reads the pick-first set, writes what it accepted into the
// route edit preset and queues the job's command as a pending string. The tests look at these
// three places instead of running the job. The preset, the palette state, the drag target and the
// held keys live outside the fixture, so SetUp and TearDown between them put them back.
class AutoModifyCommandsTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        routeedit::ResetRouteEditPreset();
        PartsPalette() = {};
        g_kikiPartsRuns = 0;
        piece = builder->Piece(L"RT-001", {100, 0, 0}, {140, 30, 0}, 1, {{L"S401", L"0"}});
        pump = builder->PartAt(L"KK-PUMP", {0, 50, 0}, {{0, 50, 0}}, 0, {{L"S401", L"0"}});
        // The fifth field of the link record, 機器\ポンプ, is the folder the withdraw test later
        // expects in the parts palette.
        ASSERT_EQ(hostutil::WriteXDataStrings(pump, L"KX_LINK", {L"0|1|2|3|機器\\ポンプ|01|0|"}),
                  hostutil::XDataWrite::Written);
        // A symbol with three connection points: (0,0)-(30,0) is the farthest pair.
        symbol = builder->PartAt(L"RBT-001", {5, 0, 0}, {{0, 0, 0}, {30, 0, 0}, {10, 8, 0}}, 1,
                                 {{L"S401", L"0"}});
        // (7,8) is no insertion or end point of the three objects, so a preset holding it can only
        // have taken it from LASTPOINT.
        ASSERT_EQ(host::SetVarPoint(L"LASTPOINT", {7, 8, 0}), host::Status::Normal);
        // Done last, so that Sent() shows what the test's own command queued and nothing left from
        // building the drawing.
        doc->PendingStrings().clear();
    }
    void TearDown() override
    {
        // A test that fails in the middle of a symbol move would otherwise leave its drag target
        // and callbacks in place for the next test. The held SHIFT below is released for the same
        // reason.
        CDrag::notify(nullptr);
        CDrag::notifyFunc(nullptr, nullptr, nullptr, nullptr);
        host::SetHeldModifiers({});
        (void)host::CommandStack::Get().RemoveGroup(kStandInGroup);
        routeedit::ResetRouteEditPreset();
        RouteDrawingTest::TearDown();
    }

    // Joins the queued strings without consuming them, so repeated calls see the same text; a test
    // that runs several commands has to clear the queue itself.
    std::wstring Sent() const
    {
        std::wstring sent;
        for (const auto& pending : doc->PendingStrings())
            sent += pending.text;
        return sent;
    }
    // A reference to a "_KX_3D<handle>" block standing for the object in a 3D view.
    host::ObjectId View3dOf(host::ObjectId plan)
    {
        // The handle in the block name is what ties the view back to its plan object: for a plan
        // object with handle 2F the block is _KX_3D2F.
        const std::wstring name = L"_KX_3D" + plan.GetHandle().ToText();
        host::ObjectId block;
        {
            // The inner scope ends write access to the block table before model space is opened;
            // the next one ends access to model space before the records are written to the view.
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(name));
        }
        host::ObjectId view;
        {
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            view = *space->AppendEntity(
                std::make_unique<host::BlockReference>(host::Point3d(0, 0, 0), block));
        }
        // The 3D object carries the records of its plan object, so program-object picks take it.
        for (const wchar_t* app : {L"KX_LINK", L"KX_ATTR"})
            EXPECT_EQ(hostutil::WriteXDataStrings(view, app, *hostutil::XDataStrings(plan, app)),
                      hostutil::XDataWrite::Written);
        return view;
    }
    // Steps the command loop until it reports idle. The limit of 50 steps turns a command that
    // keeps queuing itself into a test failure instead of a hang.
    static void RunQueued()
    {
        for (int i = 0; i < 50; ++i)
            if (host::StepCommandPrompt().idle)
                return;
        ADD_FAILURE() << "the queued commands do not end";
    }

    host::ObjectId piece;
    host::ObjectId pump;
    host::ObjectId symbol;
};

// Five rows are accepted and three refused. The refused rows pair a command with an object of the
// wrong kind, so they show that each command tests what was picked and not merely that something
// was.
TEST_F(AutoModifyCommandsTest, EditCommandsHandTheMatchingTargetToTheirJob)
{
    enum class Pick { Piece, Pump, Symbol };
    // Nothing belongs to the refused rows, which leave the loop before a point is compared.
    enum class At { LastPoint, Midpoint, Nothing };
    struct Case {
        const wchar_t* name;
        void (*command)();
        Pick pick;
        const wchar_t* job;  // null: nothing happens
        At at;
    };
    const Case cases[] = {
        {L"KX_EDIT_AUTO", &EditAuto, Pick::Piece, L"KX_ROOT_EDIT", At::LastPoint},
        {L"KX_EDIT_AUTO45", &EditAuto45, Pick::Piece, L"KX_REJOB4", At::Midpoint},
        {L"KX_EDIT_AUTOHIGHT", &EditAutoHight, Pick::Piece, L"KX_REJOB2", At::Midpoint},
        {L"KX_EDIT_AUTOSIZE", &EditAutoSize, Pick::Piece, L"KX_REJOB3", At::Midpoint},
        {L"KX_EDIT_AUTOKIKI", &EditAutoKiki, Pick::Pump, L"KX_REJOB1", At::LastPoint},
        {L"KX_EDIT_AUTO", &EditAuto, Pick::Symbol, nullptr, At::Nothing},
        {L"KX_EDIT_AUTOSIZE", &EditAutoSize, Pick::Pump, nullptr, At::Nothing},
        {L"KX_EDIT_AUTOKIKI", &EditAutoKiki, Pick::Piece, nullptr, At::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name));
        // An accepted row leaves mode at 1. Without this reset a refused row after it would find
        // that 1 and fail although its command did nothing.
        routeedit::ResetRouteEditPreset();
        doc->PendingStrings().clear();
        const host::ObjectId target =
            c.pick == Pick::Piece ? piece : c.pick == Pick::Pump ? pump : symbol;
        doc->SetPickFirst({target});
        c.command();
        if (c.job == nullptr) {
            EXPECT_EQ(routeedit::RouteEditPreset().mode, 0);
            EXPECT_EQ(Sent(), L"");
            EXPECT_EQ(doc->PickFirst().size(), 1u) << "a refused pick stays picked";
            continue;
        }
        EXPECT_EQ(routeedit::RouteEditPreset().mode, 1);
        EXPECT_EQ(routeedit::RouteEditPreset().object, target);
        // The midpoint comes from the piece's ends: (100+140)/2 = 120 and (0+30)/2 = 15. The other
        // accepted rows expect the LASTPOINT value from SetUp.
        const host::Point3d expected =
            c.at == At::Midpoint ? host::Point3d(120, 15, 0) : host::Point3d(7, 8, 0);
        EXPECT_TRUE(routeedit::RouteEditPreset().point.IsEqualTo(expected))
            << routeedit::RouteEditPreset().point.x << "," << routeedit::RouteEditPreset().point.y;
        // Searches for the job's name instead of comparing the whole text, so the test does not
        // fix what else is queued around it.
        EXPECT_NE(Sent().find(c.job), std::wstring::npos) << host::ToUtf8(Sent());
        EXPECT_TRUE(doc->PickFirst().empty());
    }
}

TEST_F(AutoModifyCommandsTest, A3dViewBlockIsEditedAsItsPlanObject)
{
    doc->SetPickFirst({View3dOf(piece)});
    // The picked reference belongs to a _KX_3D block, so a match for RT needs the way back to the
    // plan object first. The call must also leave the pick in place, since EditAuto45 reads it
    // next.
    EXPECT_EQ(ResolvePrePickedTarget(L"RT"), piece);
    EditAuto45();
    EXPECT_EQ(routeedit::RouteEditPreset().object, piece);
    EXPECT_NE(Sent().find(L"KX_REJOB4"), std::wstring::npos);
}

TEST_F(AutoModifyCommandsTest, TheRouteEditsPickTakesThePresetPartOnce)
{
    doc->SetPickFirst({piece});
    EditAuto45();
    ASSERT_EQ(routeedit::RouteEditPreset().mode, 1);
    host::ObjectId picked;
    host::ObjectId holder;
    host::Point3d at;
    // No input was pushed for this pick, so it has to be answered from the preset.
    EXPECT_EQ(PickRoutePart(picked, holder, at, L"Route part: "), kPickNormal);
    EXPECT_EQ(holder, piece);
    // The next pick asks the user, who cancels.
    host::InputQueue::Get().Clear();
    host::InputQueue::Get().Push(host::EscapeKey{});
    EXPECT_EQ(PickRoutePart(picked, holder, at, L"Route part: "), kPickCancel);
    // The first pick left the piece in holder, so a null here shows that a cancelled pick clears
    // its result and does not just leave it untouched.
    EXPECT_TRUE(holder.IsNull());
}

TEST_F(AutoModifyCommandsTest, ShiftAtOkSwitchesTheSymbolPointThatFollowsTheCursor)
{
    doc->SetPickFirst({symbol});
    EditAutoPts();
    ASSERT_EQ(routeedit::RouteEditPreset().mode, 1);
    EXPECT_EQ(routeedit::RouteEditPreset().object, symbol);
    // The preset point is the symbol's insertion point, unlike the pump's KX_REJOB1 case, which
    // takes LASTPOINT.
    EXPECT_TRUE(routeedit::RouteEditPreset().point.IsEqualTo({5, 0, 0}));
    EXPECT_NE(Sent().find(L"KX_REJOB1"), std::wstring::npos);
    // From here the test plays the drag itself: it calls the sample and switch routines directly
    // on hand-made drag data.
    ASSERT_EQ(CDrag::notify(), &SymbolMove());

    auto reference = host::OpenForRead<host::BlockReference>(symbol);
    dragdata data;
    // This is a pointer borrowed from reference, which must stay open while the data is in use;
    // the list is emptied at the end before reference goes.
    data.entities = {reference.get()};
    data.point = {50, 50, 0};
    SymbolMoveSample(&data);
    // The farthest pair, the end nearer the insertion point first; it becomes the base point.
    ASSERT_EQ(SymbolMove().candidates.size(), 2u);
    // The insertion point (5,0) is 5 away from (0,0) and 25 away from (30,0), so (0,0) leads. The
    // third point (10,8) drops out because it is less than 30 from either end.
    EXPECT_TRUE(SymbolMove().candidates[0].IsEqualTo({0, 0, 0}));
    EXPECT_TRUE(SymbolMove().candidates[1].IsEqualTo({30, 0, 0}));
    EXPECT_TRUE(SymbolMove().basePoint.IsEqualTo({0, 0, 0}));
    // The first candidate is the base point itself, so the offset is zero and the cursor point
    // passes through unchanged.
    EXPECT_TRUE(data.point.IsEqualTo({50, 50, 0}));

    host::SetHeldModifiers({.shift = true});
    SymbolMoveSwitch(&data);
    EXPECT_EQ(SymbolMove().index, 1);
    // The offset is the base point less the chosen candidate: 0 - 30 = -30.
    EXPECT_TRUE(SymbolMove().offset.IsEqualTo({-30, 0, 0}));
    // Set afresh because the sample routine writes its result into this point. With the offset it
    // becomes 50 - 30 = 20, which puts the symbol's (30,0) end at the cursor.
    data.point = {50, 50, 0};
    SymbolMoveSample(&data);
    EXPECT_TRUE(data.point.IsEqualTo({20, 50, 0}));
    // With two candidates the second switch wraps from index 1 back to 0.
    SymbolMoveSwitch(&data);
    EXPECT_EQ(SymbolMove().index, 0);
    EXPECT_TRUE(SymbolMove().offset.IsEqualTo({0, 0, 0}));
    EXPECT_EQ(CDrag::notify(), &SymbolMove()) << "the move goes on while SHIFT is held";

    host::SetHeldModifiers({});
    SymbolMoveSwitch(&data);
    EXPECT_EQ(CDrag::notify(), nullptr) << "an OK without SHIFT ends the move";
    data.entities.clear();
}

TEST_F(AutoModifyCommandsTest, AutomaticMovesTakeTheStoredParameters)
{
    const double point[3] = {1, 2, 0};
    // The symbol fills the text argument here; this test follows the ids through to the request
    // and needs no real annotation.
    SetAutoModifyParam(piece, symbol, point, 5);
    AnnoModify_PendingRequest() = {};
    AnnoAutoModify();
    const AnnoPendingRequest& anno = AnnoModify_PendingRequest();
    EXPECT_TRUE(anno.set) << "the next annotation step takes the request";
    EXPECT_EQ(anno.part, piece);
    EXPECT_EQ(anno.text, symbol);
    EXPECT_TRUE(anno.point.IsEqualTo({1, 2, 0}));
    EXPECT_EQ(anno.mode, 5);
    // The stored 5 travels on unchanged in the request, while the annotation state gets 3 in its
    // place.
    EXPECT_EQ(tarvo::annotation::AnnoModify().mode, 3) << "a mode other than 1 or 2 is the use";
    EXPECT_NE(AnnoModifyDialog(), nullptr) << "made hidden for the request";
    // The request and the dialog outlive the test body, and the fixture's TearDown does not clear
    // them.
    AnnoModify_PendingRequest() = {};
    DestroyAnnoModifyDialog();
}

TEST_F(AutoModifyCommandsTest, WireCountNoteMoveGetsTheModeLessThree)
{
    const double point[3] = {1, 2, 0};
    SetAutoModifyParam(piece, symbol, point, 5);
    host::Transcript::Get().Clear();
    JosuAutoModify();  // without the add-in nothing happens
    EXPECT_TRUE(host::Transcript::Get().Lines().empty());

    auto wireMark = host::LoadPlugIn(KX_WIREMARK_MODULE_PATH);
    ASSERT_TRUE(wireMark) << host::ToUtf8(wireMark.error().message);
    // The parameters are not stored again, so this also shows that the call without the add-in
    // left them in place.
    JosuAutoModify();
    // The stored mode 5 is passed as 5 - 3 = 2, and the point is written as x,y without its z.
    const std::wstring expected = host::Format(L"AutoMoveJosu %s %s 1,2 2",
                                               piece.GetHandle().ToText(),
                                               symbol.GetHandle().ToText());
    const auto& lines = host::Transcript::Get().Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), expected), lines.end()) << host::ToUtf8(expected);
    (void)host::UnloadPlugIn(L"WireMark.arx");
}

TEST_F(AutoModifyCommandsTest, TheRealAddInMovesAWireSizeTextAlongItsPiece)
{
    // A wiring piece from (0,200) to (400,200) whose block holds a size text written at scale
    // 100 with 1 mm clearance, numbered 1, 100 along the piece.
    const host::ObjectId wire =
        builder->Piece(L"RT-W01", {0, 200, 0}, {400, 200, 0}, 3, {{L"S002", L"IV1.6-3"}});
    host::ObjectId block;
    {
        auto reference = host::OpenForRead<host::BlockReference>(wire);
        ASSERT_TRUE(reference);
        block = reference->BlockRecordId();
    }
    host::ObjectId note;
    {
        auto definition = host::OpenForWrite<host::BlockRecord>(block);
        ASSERT_TRUE(definition);
        auto line = std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(400, 0, 0));
        ASSERT_TRUE(definition->AppendEntity(std::move(line)));
        // At scale 100 a clearance of 1 mm is 100 units, which is why the text sits at y = 100
        // above the block's line at y = 0.
        auto text = std::make_unique<host::Text>(host::Point3d(100, 100, 0), L"IV1.6-3", 300.0);
        (void)text->SetLayer(L"_KX_配線サイズ");
        auto added = definition->AppendEntity(std::move(text));
        ASSERT_TRUE(added);
        note = *added;
    }
    ASSERT_EQ(hostutil::WriteXDataValues(note, L"KX_JOSU_INDEX",
                                         {{1000, std::wstring(L"1")},
                                          {1000, std::wstring(L"2")},
                                          {1000, std::wstring(L"3")},
                                          {1000, std::wstring(L"100")},
                                          {1000, std::wstring(L"1")},
                                          {1010, host::Point3d(100, 100, 0)}}),
              hostutil::XDataWrite::Written);
    // The target is in drawing coordinates. Measured from the piece's start at (0,200) it is
    // (300,60).
    const double point[3] = {300, 260, 0};
    SetAutoModifyParam(wire, note, point, 5);

    auto wireMark = host::LoadPlugIn(KX_REAL_WIREMARK_MODULE_PATH);
    ASSERT_TRUE(wireMark) << host::ToUtf8(wireMark.error().message);
    JosuAutoModify();
    (void)host::UnloadPlugIn(L"WireMark.arx");

    // The second argument lets an erased entity be opened, which this check needs.
    EXPECT_TRUE(host::OpenForRead<host::Entity>(note, true)->IsErased()) << "the old copy went";
    auto definition = host::OpenForRead<host::BlockRecord>(block);
    ASSERT_TRUE(definition);
    int texts = 0;
    for (const host::ObjectId id : definition->EntityIds()) {
        // The block also holds the line, which does not open as a text and is passed over.
        auto text = host::OpenForRead<host::Text>(id);
        if (!text)
            continue;
        ++texts;
        EXPECT_DOUBLE_EQ(text->Height(), 300.0) << "a moved text keeps its height";
        // In block coordinates the text follows the target along the piece to x = 300, but its y
        // stays at the clearance of 100 and does not become 60.
        EXPECT_TRUE(text->AlignmentPoint().IsEqualTo({300, 100, 0}))
            << text->AlignmentPoint().x << "," << text->AlignmentPoint().y;
    }
    // One text means the move replaced the note; a second would be a leftover copy.
    EXPECT_EQ(texts, 1);
    EXPECT_TRUE(hostutil::HasXData(wire, L"KX_WIRESIZE"));
}

TEST_F(AutoModifyCommandsTest, WithdrawOpensThePartsPaletteAtTheEquipmentFolder)
{
    // Registered under the very name the withdraw queues, so that RunQueued finds a command to
    // run.
    ASSERT_EQ(host::CommandStack::Get().Add(kStandInGroup, L"KX_KIKI_PARTS", L"KX_KIKI_PARTS",
                                            host::CommandFlags::Modal, &KikiPartsStandIn),
              host::Status::Ok);
    PartsPalette().shown = true;

    doc->SetPickFirst({piece});
    KikiWithdraw();  // no equipment: nothing queued
    EXPECT_EQ(Sent(), L"");

    doc->SetPickFirst({pump});
    KikiWithdraw();
    // The target is remembered at once, before the queued palette command has run.
    EXPECT_EQ(KikiWithdrawTarget(), pump);
    EXPECT_NE(Sent().find(L"KX_KIKI_PARTS"), std::wstring::npos);
    RunQueued();
    EXPECT_EQ(g_kikiPartsRuns, 1);
    // Read after the queue has run, because the folder is set as a follow-up to the palette
    // command. The text comes from the pump's link record.
    EXPECT_EQ(PartsPalette().folder, L"機器\\ポンプ");
}

}  // namespace
}  // namespace tarvo::testing
