// The dispatch of a double click on program objects: the KX_LINK kind table with its palettes,
// command, initial drag object and point text; dimensions through the class handler with what
// it does not measure passed on; and the message filter, whose document lock and anonymous 3D
// view block name come back when a message pumped while they are held throws.
#include "tarvo/app/double_click_edit.h"
#include "tarvo/common/double_click_state.h"
#include "tarvo/pipe/palette/pipe_palette_owner.h"

#include "hostutil/drag/drag.h"
#include "hostutil/xdata_core.h"
#include "route_drawing_fixture.h"
#include "tarvo/app/auto_modify_commands.h"
#include "tarvo/app/drawing_load.h"
#include "tarvo/standin/pending_calls.h"
#include "tarvo/app/reactors.h"
#include "tarvo/app/shell.h"
#include "tarvo/common/windows/palette_registry.h"
#include "tarvo/common/routines/route_edit_preset.h"
#include "tarvo/common/section/section_control.h"

#include "host/base/format.h"
#include "host/db/block_record.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/dimension_kinds.h"
#include "host/db/entities/line.h"
#include "host/db/open.h"
#include "host/db/symbol_table.h"
#include "host/editor/double_click.h"
#include "host/editor/view.h"
#include "host/ui/key_state.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/windows.h"

#include <stdexcept>
#include <string>

namespace tarvo::testing {
namespace {

class DoubleClickEditTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        // Pending calls, the initial drag object and the held modifier keys are shared by the
        // whole program, so they are reset both before and after each test.
        ClearPendingCalls();
        CDrag::InitObjID({}, {}, 0);
        host::SetHeldModifiers({});
    }
    void TearDown() override
    {
        // The handler is taken from the host before the shell drops its own objects, so the host
        // keeps no handler of a finished test. The base fixture's cleanup comes last because the
        // palettes are destroyed while the drawing is still there.
        host::RemoveDoubleClickHandler(host::Dimension::Type());
        Shell().filterDoubleClick.reset();
        Shell().dimensionDoubleClick.reset();
        host::SetHeldModifiers({});
        CDrag::InitObjID({}, {}, 0);
        ClearPendingCalls();
        DestroyAllPalettes();
        RouteDrawingTest::TearDown();
    }

    // A program block drawn as a part with connection marks 10 either side of its insertion.
    host::ObjectId Part(const std::wstring& name, const host::Point3d& at, const std::wstring& link,
                        std::vector<std::pair<std::wstring, std::wstring>> attributes)
    {
        // The marks are relative to the insertion point: a part placed at x 100 has its connection
        // points at 90 and 110. The link text becomes the record from which the dispatch reads the
        // kind.
        kxcomn_test::PartSpec spec;
        spec.name = name;
        spec.at = at;
        spec.connectMarks = {{-10, 0, 0}, {10, 0, 0}};
        spec.linkRecord = link;
        spec.attributes = std::move(attributes);
        return builder->Place(spec);
    }
    std::wstring Sent() const
    {
        // Every queued string ends in a bar, so a search can ask for two strings directly after
        // one another, and a trailing blank inside a string stays visible.
        std::wstring sent;
        for (const auto& pending : doc->PendingStrings())
            sent += pending.text + L"|";
        return sent;
    }
    static std::wstring NameOf(host::ObjectId block)
    {
        // A block that does not open gives an empty name, which fails a comparison instead of
        // stopping the test.
        auto record = host::OpenForRead<host::BlockRecord>(block);
        return record ? record->Name() : std::wstring();
    }
    static void Click(host::DoubleClickHandler& edit, host::ObjectId id, const host::Point3d& at)
    {
        // Calls the handler directly, without the host's lookup by class. The entity is open for
        // read for as long as the edit runs.
        auto entity = host::OpenForRead<host::Entity>(id);
        ASSERT_TRUE(entity);
        edit.StartEdit(*entity, at);
    }
};

// The palette the dispatch opens itself rather than asks for.
constexpr wchar_t kPipePalette[] = L"pipe palette";
constexpr wchar_t kDuctPalette[] = L"duct palette";
constexpr wchar_t kWiringPalette[] = L"wiring palette";
constexpr wchar_t kConduitPalette[] = L"conduit palette";
constexpr wchar_t kBoxPalette[] = L"box-route palette";

TEST_F(DoubleClickEditTest, TheLinkKindChoosesPaletteCommandDragObjectAndPoint)
{
    // One part with its link and attributes, where it is clicked, and the palette and command
    // expected from that.
    struct Case {
        const wchar_t* name;
        const wchar_t* link;
        std::vector<std::pair<std::wstring, std::wstring>> attributes;
        // Which end is clicked can decide the result. With marks at -10 and 10, a click at -9 is 1
        // away from the first and 19 from the second, so SPP1 with P,25 gives the pipe; at 9 the
        // distances swap and SPP2 with D,300 gives the duct.
        double clickDx;          // the click, from the insertion point along x
        // the routine asked to open a palette, or the pipe palette opened; null: none
        const wchar_t* palette;
        const wchar_t* command;  // null: nothing is sent
    };
    // The link's first number is the kind. For kind 1, $P02 picks the command: 2 gives
    // KX_ROOT_KPIPE, 3 KX_ROOT_DENRO and 4 KX_ROOT_WPIPE, but $PP2 of 1 goes before a $P02 of 2
    // and gives KX_ROOT_PLANT. For kind 2, $BD1 of 1 gives KX_ROOT_BUSDUCT, while $BD1 of 2 with
    // $P0K of 1 gives KX_ROOT_KATOU. Kind 6 sends nothing.
    const Case cases[] = {
        {L"KK-BOX",
         L"0|box|0|",
         {{L"S501", L"P1"}, {L"SM01", L"M"}},
         10,
         kBoxPalette,
         L"KX_ROOT_BOX"},
        {L"KK-PIPE", L"0|pipe|0|", {{L"S501", L"P1"}}, 10, nullptr, L"KX_ROOT_PIPE"},
        {L"KK-WIRE", L"0|wire|0|", {{L"S501", L"E1"}}, 10, nullptr, L"KX_ROOT_WIRING"},
        // A duct part near its first point, whose SPP1 says pipe; near the second, SPP2 says duct.
        {L"KK-DUCT",
         L"0|duct|0|",
         {{L"S501", L"A1"}, {L"SPP1", L"P,25"}, {L"SPP2", L"D,300"}},
         -9,
         kPipePalette,
         L"KX_ROOT_PIPE"},
        {L"KK-DUCT",
         L"0|duct|0|",
         {{L"S501", L"A1"}, {L"SPP1", L"P,25"}, {L"SPP2", L"D,300"}},
         9,
         kDuctPalette,
         L"KX_ROOT_DUCT"},
        {L"KK-SPPX",
         L"0|sppx|0|",
         {{L"S501", L"P1"}, {L"SPPX", L"D,200"}},
         9,
         kDuctPalette,
         L"KX_ROOT_DUCT"},
        {L"RT-PIPE", L"1|pipe|0|", {{L"S501", L"P1"}}, 10, kPipePalette, L"KX_ROOT_PIPE"},
        {L"RT-PIPE", L"1|pipe|0|", {{L"$P02", L"2"}}, 10, kPipePalette, L"KX_ROOT_KPIPE"},
        {L"RT-PIPE", L"1|pipe|0|", {{L"$P02", L"3"}}, 10, kConduitPalette, L"KX_ROOT_DENRO"},
        {L"RT-PIPE", L"1|pipe|0|", {{L"$P02", L"4"}}, 10, kPipePalette, L"KX_ROOT_WPIPE"},
        {L"RT-PIPE",
         L"1|pipe|0|",
         {{L"$P02", L"2"}, {L"$PP2", L"1"}},
         10,
         kPipePalette,
         L"KX_ROOT_PLANT"},
        {L"RT-DUCT",
         L"2|duct|0|",
         {{L"$BD1", L"1"}},
         10,
         kDuctPalette,
         L"KX_ROOT_BUSDUCT"},
        {L"RT-DUCT",
         L"2|duct|0|",
         {{L"$BD1", L"2"}, {L"$P0K", L"1"}},
         10,
         kDuctPalette,
         L"KX_ROOT_KATOU"},
        {L"RT-DUCT", L"2|duct|0|", {}, 10, kDuctPalette, L"KX_ROOT_DUCT"},
        {L"RT-WIRE", L"3|wire|0|", {}, 10, kWiringPalette, L"KX_ROOT_WIRING"},
        {L"RT-RACK", L"4|rack|0|01|W300|H100", {}, 10, nullptr, L"KX_ROOT_CRACK"},
        {L"RT-OTHER", L"6|other|0|", {}, 10, nullptr, nullptr},
    };
    CKXDbDoubleClickEdit edit;
    double y = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.name) + " " + host::ToUtf8(c.command ? c.command : L"-"));
        // Each part stands 100 above the one before, so no two rows share a place and the point
        // text differs from row to row.
        y += 100;
        const host::ObjectId part = Part(c.name, {0, y, 0}, c.link, c.attributes);
        // All that the previous row left is cleared: a palette still open or a command still
        // queued would otherwise satisfy this row's checks.
        doc->PendingStrings().clear();
        ClearPendingCalls();
        DestroyAllPalettes();
        CDrag::InitObjID({}, {}, 0);
        // The click comes with a height: the working point lies on the plane z = 0.
        Click(edit, part, {c.clickDx, y, 0});

        host::ObjectId dragObject;
        host::Point3d dragPoint;
        CDrag::GetInit(&dragObject, &dragPoint, nullptr);
        // A kind without a command must leave no trace: nothing queued and no drag object. The
        // checks that follow assume a command, so the row ends here.
        if (c.command == nullptr) {
            EXPECT_EQ(Sent(), L"");
            EXPECT_TRUE(dragObject.IsNull());
            continue;
        }
        // The format writes six decimals: the fourth row, clicked at -9 with y at 400, expects
        // -9.000000,400.000000.
        const std::wstring point = host::Format(L"%lf,%lf", c.clickDx, y);
        // The point must follow its command directly, because it answers the first prompt of that
        // command.
        EXPECT_NE(Sent().find(std::wstring(c.command) + L" |" + point + L" |"), std::wstring::npos)
            << host::ToUtf8(Sent());
        EXPECT_EQ(dragObject, part);
        EXPECT_DOUBLE_EQ(dragPoint.x, c.clickDx);
        EXPECT_DOUBLE_EQ(dragPoint.y, y);
        // The palette names are compared by address, not by text. A row has to use the constants
        // declared above; a literal with the same wording would not match.
        const bool pipePalette = c.palette == kPipePalette;
        const bool ductPalette = c.palette == kDuctPalette;
        // Every palette is checked in every row, for absence as well as presence, so a row that
        // names none also proves that none was opened.
        EXPECT_EQ(!PaletteWindow(PaletteKind::Pipe).IsNull(), pipePalette);
        EXPECT_EQ(pipe::LivePipePalette() != nullptr, pipePalette) << "the pipe palette itself";
        EXPECT_EQ(!PaletteWindow(PaletteKind::Duct).IsNull(), ductPalette);
        // The wiring palette is made before its route command is queued.
        const bool wiringPalette = c.palette == kWiringPalette;
        EXPECT_EQ(!PaletteWindow(PaletteKind::Wiring).IsNull(), wiringPalette);
        // So is the conduit palette, for a pipe part of conduit kind.
        const bool conduitPalette = c.palette == kConduitPalette;
        EXPECT_EQ(!PaletteWindow(PaletteKind::Conduit).IsNull(), conduitPalette);
        // And the box-route palette, for a pit.
        const bool boxPalette = c.palette == kBoxPalette;
        EXPECT_EQ(!PaletteWindow(PaletteKind::BoxRoute).IsNull(), boxPalette);
        if (c.palette != nullptr && !pipePalette && !ductPalette && !wiringPalette &&
            !conduitPalette && !boxPalette) {
            EXPECT_EQ(PendingCallIds(c.palette), host::ObjectIdList{part});
        }
        EXPECT_EQ(DoubleClicks().lastObject, part);
    }
}

TEST_F(DoubleClickEditTest, TheRackKeepsItsPendingValuesAndCtrlOnEquipmentWithdrawsIt)
{
    CKXDbDoubleClickEdit edit;
    // Split at the bars, the link ends in W300 and H100; these two fields are what the dispatch
    // keeps as the rack's pending values.
    const host::ObjectId rack = Part(L"RT-RACK", {0, 0, 0}, L"4|rack|0|01|W300|H100", {});
    Click(edit, rack, {10, 0, 0});
    EXPECT_EQ(DoubleClicks().rackPendingValue1, L"W300");
    EXPECT_EQ(DoubleClicks().rackPendingValue2, L"H100");

    const host::ObjectId pump = Part(L"KK-PUMP", {0, 100, 0}, L"0|pump|0|", {{L"S501", L"P1"}});
    doc->PendingStrings().clear();
    // The flags go by position: the second is Ctrl, the third, used in the Alt test below, is Alt.
    host::SetHeldModifiers({false, true, false});
    Click(edit, pump, {10, 100, 0});
    EXPECT_NE(Sent().find(L"KX_KIKI_PARTS |"), std::wstring::npos) << host::ToUtf8(Sent());
    // The withdraw command takes the place of the route command; it is not sent in addition to it.
    EXPECT_EQ(Sent().find(L"KX_ROOT_PIPE"), std::wstring::npos);

    // Ctrl on a route piece is no withdraw: the piece's own command.
    doc->PendingStrings().clear();
    const host::ObjectId piece = Part(L"RT-PIPE", {0, 200, 0}, L"1|pipe|0|", {});
    // The modifier set above is still held, so the link kind alone makes the difference: 0 for the
    // pump, 1 for this piece.
    Click(edit, piece, {10, 200, 0});
    EXPECT_NE(Sent().find(L"KX_ROOT_PIPE |"), std::wstring::npos) << host::ToUtf8(Sent());
}

TEST_F(DoubleClickEditTest, BlocksThatAreNoProgramBlocksGoToTheRouteEditOrTheHostsEditing)
{
    CKXDbDoubleClickEdit edit;
    // $PEM 1 with connection marks: the route-edit hub with the object handed over.
    const host::ObjectId pem =
        Part(L"KK-PEM", {0, 0, 0}, L"0|pem|0|", {{L"S501", L"P1"}, {L"$PEM", L"1"}});
    Click(edit, pem, {10, 0, 0});
    EXPECT_NE(Sent().find(L"KX_ROOT_EDIT |"), std::wstring::npos) << host::ToUtf8(Sent());
    // The queued command carries no object, so the preset has to tell the route-edit hub which one
    // was clicked.
    EXPECT_EQ(routeedit::RouteEditPreset().mode, 1);
    EXPECT_EQ(routeedit::RouteEditPreset().object, pem);

    // A block without records: the host's attribute editing when it has attributes.
    kxcomn_test::PartSpec plain;
    // This block gets no link record and no connection marks, only an attribute on the reference,
    // so none of the program's own edits applies.
    plain.name = L"PLAIN";
    plain.at = {0, 100, 0};
    plain.referenceAttributes = {{L"TAG", L"1"}};
    const host::ObjectId attributed = builder->Place(plain);
    (void)hostutil::WriteXDataStrings(attributed, L"KX_ATTR", {});
    doc->PendingStrings().clear();
    Click(edit, attributed, {3, 100, 0});
    // Compared as a whole: the host's command with the click point is the only thing sent.
    EXPECT_EQ(Sent(), L".eattedit 3.000000,100.000000,0.000000 |");
}

TEST_F(DoubleClickEditTest, AltOnFreeParametricEquipmentEditsItsParametersOnlyInAPlan)
{
    kxcomn_test::PartSpec spec;
    spec.name = L"KK-PUMP";
    spec.at = {0, 0, 0};
    spec.connectMarks = {{-10, 0, 0}, {10, 0, 0}};
    spec.linkRecord = L"0|機器\\P_PUMP.pat|2|03|0|0";
    spec.attributes = {{L"S501", L"W1"}};
    spec.referenceAttributes = {{L"SSNM", L"PUMP"}};
    const host::ObjectId pump = builder->Place(spec);
    CKXDbDoubleClickEdit edit;
    // The third flag is Alt. It stays held for both clicks of this test.
    host::SetHeldModifiers({false, false, true});

    Click(edit, pump, {10, 0, 0});
    // Position 0 means the parameter edit is the first thing queued, with nothing sent ahead of
    // it.
    EXPECT_EQ(Sent().find(L"KX_KIKI_VARIABLE_EDIT |"), 0u) << host::ToUtf8(Sent());
    EXPECT_TRUE(DoubleClicks().paramEditRequested);

    // The same click in a section drawing of a plan goes to the route-edit hub.
    auto plan = host::DocumentManager::Get().New();
    ASSERT_TRUE(plan);
    // The new plan was just opened, so the drawing with the pump is made current and working again
    // before the second click.
    ASSERT_EQ(host::DocumentManager::Get().SetCurrent(*doc), host::Status::Ok);
    host::SetWorkingDatabase(&Db());
    // This makes the pump's drawing the section named A of the new plan. Modifier, part and point
    // stay the same, so the different result comes from the drawing's role.
    CSecCtrl::RegisterPlan({*plan, {L"A"}, {doc}});
    // The first click left this flag set; without the reset the check for false below could not
    // tell the two clicks apart.
    DoubleClicks().paramEditRequested = false;
    doc->PendingStrings().clear();
    Click(edit, pump, {10, 0, 0});
    // Dropped straight after the click, ahead of the checks, so the link between the two drawings
    // does not outlast the call it was made for.
    CSecCtrl::Clear();
    EXPECT_EQ(Sent().find(L"KX_ROOT_EDIT |"), 0u) << host::ToUtf8(Sent());
    EXPECT_FALSE(DoubleClicks().paramEditRequested);
    EXPECT_EQ(routeedit::RouteEditPreset().object, pump);
}

TEST_F(DoubleClickEditTest, TheDeferredCommandNamesTheViewBlockAgainAndEditsThePlanObject)
{
    // The automatic command setting is switched on before the registration, as in the other tests
    // that register the double-click edit.
    UseSettingsText("", "自動ｺﾏﾝﾄﾞ=ON");
    RegisterDoubleClickEdit();
    const host::ObjectId plan = Part(L"RT-PIPE", {0, 0, 0}, L"1|pipe|0|", {});
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        // An anonymous block stands for the 3D view, in the condition in which the filter leaves
        // it while a click is deferred: its real name is kept elsewhere.
        block = *table->Add(std::make_unique<host::BlockRecord>(L"*U"));
    }
    host::ObjectId view;
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        view = *space->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d(50, 50, 0), block));
    }
    // Nothing pending: nothing happens.
    DblClkFilter();
    EXPECT_EQ(Sent(), L"");

    // The name leads back to the plan object, as it ends in that object's handle: a handle of 2F
    // would give _KX_3D2F.
    const std::wstring name = L"_KX_3D" + plan.GetHandle().ToText();
    // What is pending is the reference in model space, not its block definition; the definition is
    // the one to be renamed.
    DoubleClicks().pendingObject = view;
    DoubleClicks().point = {10, 0, 0};
    DoubleClicks().saved3dBlockName = name;
    DblClkFilter();
    // The saved name is back on the block, and both pending fields are empty, so running the
    // command again would find nothing to do.
    EXPECT_EQ(NameOf(block), name);
    EXPECT_TRUE(DoubleClicks().pendingObject.IsNull());
    EXPECT_TRUE(DoubleClicks().saved3dBlockName.empty());
    EXPECT_NE(Sent().find(L"KX_ROOT_PIPE |"), std::wstring::npos) << host::ToUtf8(Sent());
    // The object edited is the plan part found through the name, not the view reference that was
    // clicked.
    EXPECT_EQ(DoubleClicks().lastObject, plan);
}

TEST_F(DoubleClickEditTest, APickSeenAtAnAngleLandsOnTheBlocksPlaneAtHeightZero)
{
    // Only the insertion height of 10 matters to the projection, so the reference needs no block
    // definition.
    const host::BlockReference block(host::Point3d(0, 0, 10), host::ObjectId{});
    // In the first row the pick moves along (1,1,1) until z is 10, which takes 10 steps and gives
    // (10,10,10); z is then set to 0. In the second the way from 25 down to 10 is straight, so x
    // and y stay. The third direction has no z part and never meets the plane, so there is no
    // crossing to compute and only the height is dropped.
    const struct {
        host::Vector3d direction;
        host::Point3d pick;
        host::Point3d expected;
    } cases[] = {
        // Down the view direction from (0,0,0) to z 10, then flat.
        {{1, 1, 1}, {0, 0, 0}, {10, 10, 0}},
        {{0, 0, 1}, {3, 4, 25}, {3, 4, 0}},
        // A view along the plane moves nothing but the height.
        {{1, 0, 0}, {3, 4, 25}, {3, 4, 0}},
    };
    // The view is shared with whatever runs next, so it is put back after the loop. Each row
    // changes only the direction in a copy of it.
    const host::ViewParams saved = host::CurrentView();
    for (const auto& c : cases) {
        host::ViewParams view = saved;
        view.direction = c.direction;
        ASSERT_EQ(host::SetCurrentView(view), host::Status::Ok);
        // The routine changes the point in place, so the row's pick is copied first.
        host::Point3d point = c.pick;
        ProjectPickOntoBlockPlane(block, point);
        EXPECT_NEAR(point.x, c.expected.x, 1e-9);
        EXPECT_NEAR(point.y, c.expected.y, 1e-9);
        // Compared exactly, unlike x and y: the height is set to zero and is not the outcome of a
        // calculation.
        EXPECT_EQ(point.z, 0);
    }
    ASSERT_EQ(host::SetCurrentView(saved), host::Status::Ok);
}

// Records the double clicks the host's earlier dimension handler got.
class EarlierDimensionEdit : public host::DoubleClickHandler {
public:
    void StartEdit(host::Entity& entity, const host::Point3d& pick) override
    {
        edited = entity.Id();
        at = pick;
    }
    // Counted so that the test can see whether an edit passed on is also finished.
    void FinishEdit() override { ++finished; }
    host::ObjectId edited;
    host::Point3d at;
    int finished = 0;
};

TEST_F(DoubleClickEditTest, DimensionsOfRoutePiecesMoveAndTheOthersGoToTheEarlierHandler)
{
    UseSettingsText("", "自動ｺﾏﾝﾄﾞ=ON");
    auto earlier = std::make_shared<EarlierDimensionEdit>();
    // The earlier handler has to be in place before the registration, which looks up the present
    // one and keeps it as the handler to fall back on.
    host::AddDoubleClickHandler(host::Dimension::Type(), earlier);
    RegisterDoubleClickEdit();
    ASSERT_TRUE(Shell().dimensionDoubleClick);
    EXPECT_EQ(Shell().dimensionDoubleClick->previousDimensionEdit, earlier);

    const host::ObjectId piece = Part(L"RT-PIPE", {0, 0, 0}, L"1|pipe|0|", {});
    const host::ObjectId pump = Part(L"KK-PUMP", {100, 0, 0}, L"0|pump|0|", {});
    // Both dimensions are drawn with the same geometry. They differ only in the KX_DIMENSION data,
    // which holds the handle of the measured part, so that data decides where the click goes.
    auto dimensionOf = [&](host::ObjectId measured) {
        host::ObjectId id;
        {
            // Model space is closed again before the data is written, since the write opens the
            // new dimension by its id.
            auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
            id = *space->AppendEntity(std::make_unique<host::Angular3PointDimension>(
                host::Point3d(0, 0, 0), host::Point3d(10, 0, 0), host::Point3d(0, 10, 0),
                host::Point3d(7, 7, 0)));
        }
        EXPECT_EQ(hostutil::WriteXDataStrings(id, L"KX_DIMENSION", {measured.GetHandle().ToText()}),
                  hostutil::XDataWrite::Written);
        return id;
    };
    const host::ObjectId onPiece = dimensionOf(piece);
    const host::ObjectId onPump = dimensionOf(pump);

    doc->PendingStrings().clear();
    // Goes through the host's lookup by class, unlike the direct calls in the tests above, so the
    // registration itself is tested too.
    ASSERT_EQ(host::InvokeDoubleClick(onPiece, {5, 5, 0}), host::Status::Ok);
    EXPECT_EQ(Sent(), L".kx_dim_move |");
    EXPECT_EQ(doc->PickFirst(), host::ObjectIdList{onPiece}) << "the length change takes it";
    // A click that was handled must not reach the earlier handler as well.
    EXPECT_TRUE(earlier->edited.IsNull());

    doc->PendingStrings().clear();
    ASSERT_EQ(host::InvokeDoubleClick(onPump, {5, 5, 0}), host::Status::Ok);
    EXPECT_EQ(Sent(), L"");
    EXPECT_EQ(earlier->edited, onPump);
    // One finish after two clicks: the edit passed on was started and finished once, and the click
    // on the route piece's dimension added none.
    EXPECT_EQ(earlier->finished, 1);

    // Without an earlier handler such a dimension goes to the host's reference editing.
    Shell().dimensionDoubleClick->previousDimensionEdit.reset();
    // Nobody is left to pass the dimension to, so the host's command is queued with the click
    // point in six decimals.
    ASSERT_EQ(host::InvokeDoubleClick(onPump, {5, 5, 0}), host::Status::Ok);
    EXPECT_EQ(Sent(), L".refedit 5.000000,5.000000,0.000000 |");
}

// Throws for one private message only. Everything else, the messages sent while the window is
// created included, gets the default treatment, so the window itself works normally.
host::LResult ThrowingProcedure(host::WindowHandle window, host::MessageId id, host::WParam wParam,
                                host::LParam lParam)
{
    if (id == host::msg::kUser + 1)
        throw std::runtime_error("a palette failed while the click waited");
    return host::DefaultProcedure(window, id, wParam, lParam);
}

TEST_F(DoubleClickEditTest, TheFilterGivesTheViewBlockItsNameAndTheLockBackWhenThePumpThrows)
{
    UseSettingsText("", "自動ｺﾏﾝﾄﾞ=ON");
    RegisterDoubleClickEdit();
    // The plan object lies at 200,200, away from the click at 100,100. It can therefore only be
    // found through the name of the view block, not by being hit itself.
    const host::ObjectId plan = Part(L"RT-PIPE", {200, 200, 0}, L"1|pipe|0|", {});
    const std::wstring name = L"_KX_3D" + plan.GetHandle().ToText();
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        block = *table->Add(std::make_unique<host::BlockRecord>(name));
    }
    {
        // Gives the view block something to hit: inserted at 100,100, this line runs from 90 to
        // 110 along x.
        auto definition = host::OpenForWrite<host::BlockRecord>(block);
        ASSERT_TRUE(definition->AppendEntity(
            std::make_unique<host::Line>(host::Point3d(-10, 0, 0), host::Point3d(10, 0, 0))));
    }
    {
        auto space = host::OpenForWrite<host::BlockRecord>(Db().ModelSpaceId());
        ASSERT_TRUE(space->AppendEntity(
            std::make_unique<host::BlockReference>(host::Point3d(100, 100, 0), block)));
    }

    host::WindowClass cls;
    cls.name = L"DoubleClickThrowingWindow";
    cls.proc = &ThrowingProcedure;
    ASSERT_TRUE(host::RegisterWindowClass(cls));
    host::WindowSpec spec;
    spec.className = cls.name;
    const host::WindowHandle window = host::NewWindow(spec);
    ASSERT_TRUE(window.Exists());

    const host::WindowHandle viewWindow = doc->ViewHandle();
    host::Message click;
    click.window = viewWindow;
    click.id = host::msg::kLeftButtonDoubleClick;
    // The message carries a screen position, so the point is converted from the view window's own
    // coordinates.
    click.pos = viewWindow.ToScreen({100, 100});

    // Nothing pending: the click is taken, the plan object dispatched, the name given back.
    doc->PendingStrings().clear();
    // True means the click was taken and the host does not get it.
    EXPECT_TRUE(FilterDoubleClick(click));
    EXPECT_NE(Sent().find(L"KX_ROOT_PIPE |"), std::wstring::npos) << host::ToUtf8(Sent());
    EXPECT_EQ(DoubleClicks().lastObject, plan);
    // The block is anonymous only while the click waits; once the filter returns, the name and the
    // lock must be as they were before.
    EXPECT_EQ(NameOf(block), name);
    EXPECT_EQ(doc->CurrentLock(), host::LockMode::NotLocked);

    // A message pumped while the click waits throws: still taken, nothing dispatched, and the
    // name and the lock are back.
    doc->PendingStrings().clear();
    // Posted and not sent: the message stays in the queue until the filter pumps it, so the
    // exception comes up while the lock and the view block's name are held.
    ASSERT_TRUE(host::Post(window, host::msg::kUser + 1));
    // The exception does not leave the filter, and the click still counts as taken, so the host
    // does not start an edit of its own on it.
    EXPECT_TRUE(FilterDoubleClick(click));
    EXPECT_EQ(Sent(), L"");
    EXPECT_EQ(NameOf(block), name);
    EXPECT_EQ(doc->CurrentLock(), host::LockMode::NotLocked);
    // Nothing may stay pending, or a later run of the deferred command would edit an object whose
    // click was given up.
    EXPECT_TRUE(DoubleClicks().pendingObject.IsNull());

    // A click beside every program object is the host's, and so is every click when the
    // double-click editing is not set up.
    click.pos = viewWindow.ToScreen({400, 400});
    EXPECT_FALSE(FilterDoubleClick(click));
    click.pos = viewWindow.ToScreen({100, 100});
    // The same position was taken before. With the shell's edit object gone the filter has nothing
    // to dispatch to and leaves the click alone, and the block's name with it.
    Shell().filterDoubleClick.reset();
    EXPECT_FALSE(FilterDoubleClick(click));
    EXPECT_EQ(NameOf(block), name);

    // The window goes before its class, so that no window still uses the class when it is
    // unregistered.
    window.Destroy();
    (void)host::UnregisterWindowClass(cls.name);
}

}  // namespace
}  // namespace tarvo::testing
