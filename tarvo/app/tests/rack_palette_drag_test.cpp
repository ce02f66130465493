// The rack drag as the cable-rack palette runs it: KX_MAKE_CRACK hands every notification to the
// engine's call-backs in order and maps their answers, the route is finished with its pieces
// grouped, and the pick filter takes equipment and rack parts only.
#include "route_drawing_fixture.h"
#include "tarvo/app/command_handlers.h"
#include "tarvo/common/settings_access.h"
#include "tarvo/common/plugin_settings.h"
#include "tarvo/app/shell/addin_hooks.h"
#include "tarvo/rack/palette/rack_drag_menu.h"
#include "tarvo/rack/palette/rack_palette_host.h"
#include "tarvo/rack/palette/rack_view_drag.h"
#include "tarvo/rack/palette/rack_view_ids.h"
#include "tarvo/rack/rack_drag_callbacks.h"
#include "tarvo/rack/rack_palette_view.h"
#include "tarvo/rack/rack_piece_rebuild.h"
#include "tarvo/rack/rack_preview_services.h"
#include "tarvo/rack/rack_route_callbacks.h"

#include "hostutil/drag/drag.h"
#include "hostutil/drag/drag_data.h"
#include "kxcomn/data/attribute_data.h"
#include "kxcomn/data/settings.h"

#include "host/db/block_record.h"
#include "host/ui/menu.h"
#include "host/db/open.h"
#include "host/ui/input_events.h"
#include "host/ui/input_queue.h"
#include "host/ui/pump.h"

#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace ids = rack::view_ids;

// Fixture for running the real drag from scripted input. A test queues its input events first and
// then calls the command's handler, which runs the drag to its end before it returns, so the log
// and the palette can be checked on the next line.
class RackPaletteDragTest : public RouteDrawingTest {
protected:
    void SetUp() override
    {
        RouteDrawingTest::SetUp();
        // Without this option the palette would be made but stay hidden.
        UseSettingsText("", "SPA_ROUTE_DIALOG=ON");
    }
    void TearDown() override
    {
        // A palette left open would change the next test: an open palette is left as it is, so the
        // add-in's start would send no draw command.
        rack::ResetRackPalette();
        RouteDrawingTest::TearDown();
    }
    // Call-backs that record "<name><flag>" and answer by the table given for moves and accepts.
    void InstallRecorders(std::vector<std::pair<std::string, std::pair<int, int>>> answers)
    {
        // The filler and the recorders hold copies of the answers, because the parameter is gone
        // once this function returns. They reach the log through this, so the entries land in the
        // running test's fixture.
        rack::RegisterRackCallbackFiller([this, answers](std::vector<rack::RackDragCallback>& list) {
            for (const auto& [name, answer] : answers)
                list.push_back([this, name, answer](dragdata&, host::ObjectIdList&, CCRackView&,
                                                    int accept) {
                    // The entry is made before the answer is given, so a call that ends the list
                    // is still in the log. Call-back A asked about an accept leaves "A1", about a
                    // move "A0".
                    m_log.push_back(name + std::to_string(accept));
                    // With {"A", {1, 7}} a move is answered 1 and an accept 7.
                    return accept == 0 ? answer.first : answer.second;
                });
        });
    }
    static void Push(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    int ModelSpaceCount()
    {
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        return static_cast<int>(space->EntityIds().size());
    }

    // Shared by the recorders, so it shows the order of calls across call-backs and not just how
    // often each one ran.
    std::vector<std::string> m_log;
};

TEST_F(RackPaletteDragTest, NotificationsReachTheCallBacksAndTheirAnswersMap)
{
    // The first passes on every move and hands the accept on with an answer of its own; the
    // second takes the move and finishes the route.
    InstallRecorders({{"A", {1, 7}}, {"B", {0, 1}}});
    // The move gives the call-backs a question with flag 0, the pick one with flag 1. Both must be
    // queued before the handler runs.
    Push(host::CursorMove{{5, 5, 0}});
    Push(host::PickAtPoint{{10, 0, 0}});
    HandlerOf(L"KX_MAKE_CRACK")();
    // One move and one accept asked of two call-backs make four entries. The assertion also guards
    // the end() - 2 below.
    ASSERT_GE(m_log.size(), 4u);
    // A's answer 7 to the accept did not stop the list: B was still asked, and its 1 finished the
    // route.
    EXPECT_EQ(std::vector<std::string>(m_log.end() - 2, m_log.end()),
              (std::vector<std::string>{"A1", "B1"}));
    // Walks the pairs before the final accept. With six entries i takes 0 and 2, which leaves out
    // the last pair. The number of moves is left open, since it need not equal the number queued.
    for (std::size_t i = 0; i + 2 < m_log.size(); i += 2)
        EXPECT_EQ((std::vector<std::string>{m_log[i], m_log[i + 1]}),
                  (std::vector<std::string>{"A0", "B0"}))
            << "the moves ask both, the second answering 0";
    CCRackView* palette = rack::RackPaletteWindow();
    ASSERT_NE(palette, nullptr) << "the command makes the palette";
    EXPECT_EQ(palette->m_pDrag, nullptr) << "the finished route forgets the drag";
    // The list is usable again after the drag, and the shape button shows its resting caption.
    EXPECT_TRUE(palette->Item(ids::kWidthList).IsEnabled());
    EXPECT_EQ(palette->Item(ids::kShapeButton).Text(), L"<<");
}

TEST_F(RackPaletteDragTest, TheToolAddInsStartOpensThePaletteOnce)
{
    // The start posts its work, so nothing can be checked before the pump has delivered it.
    tessal_viewCRackStart();
    host::PumpUntilIdle();
    ASSERT_NE(rack::RackPaletteWindow(), nullptr);
    // Taking the commands also empties the record, so the check after the second start sees what
    // that start sent and nothing older.
    EXPECT_EQ(TakeSentCommands(), (std::vector<std::wstring>{L"KX_MAKE_CRACK "}))
        << "its draw button was pressed";
    tessal_viewCRackStart();
    host::PumpUntilIdle();
    EXPECT_TRUE(TakeSentCommands().empty()) << "an open palette is left as it is";
}

TEST_F(RackPaletteDragTest, TheUndoKeywordIsHandedToTheRegisteredRoutine)
{
    // The answer 1 means that this call made the palette; a call that finds one answers 0.
    ASSERT_EQ(EnsureCRackView(), 1);
    CCRackView& palette = *rack::RackPaletteWindow();
    int undos = 0;
    rack::RackEngine().undoKeyword = [&](dragdata&, host::ObjectIdList&, CCRackView&) { ++undos; };
    dragdata data;
    // The drag data travels as a pointer in the message's last parameter, and the palette hands it
    // on to the routine registered above.
    EXPECT_EQ(host::Send(palette.Handle(), DRAGMSG_UNDO, 0, host::LParamFromPointer(&data)), 1);
    EXPECT_EQ(undos, 1);
}

TEST_F(RackPaletteDragTest, AFinishedOrCancelledRouteMeasuresItsPiecesToTheFittingsTheyMeet)
{
    ASSERT_EQ(EnsureCRackView(), 1);
    CCRackView& palette = *rack::RackPaletteWindow();
    // A piece from (0,0) to (1000,0) meeting a bend placed at (1100,0) at its second end, and a
    // piece beyond the bend meeting nothing at either end.
    const auto piece = [&](const wchar_t* name, host::Point3d a, host::Point3d b) {
        // S304 starts at "1", a value none of the measured lengths has, so an untouched piece can
        // be told from a measured one.
        return builder->Piece(name, a, b, 4, {{L"S304", L"1"}});
    };
    const host::ObjectId first = piece(L"RTM-01", {0, 0, 0}, {1000, 0, 0});
    // The bend is placed at (1100,0) and connects at (1000,0) and (1100,100), each 100 from its
    // insertion point. The first piece is 1000 long by its ends and should measure 1000 + 100 =
    // 1100.
    const host::ObjectId bend =
        builder->PartAt(L"RBL-01", {1100, 0, 0}, {{1000, 0, 0}, {1100, 100, 0}}, 4);
    // By its own ends this piece is 600 long; with the 100 back to the bend's insertion point it
    // should measure 700.
    const host::ObjectId second = piece(L"RTM-02", {1100, 100, 0}, {1100, 700, 0});
    // Kept out of the route group below and touching no fitting, so its length should come from
    // its two ends alone.
    const host::ObjectId loose = piece(L"RTM-03", {0, 5000, 0}, {300, 5000, 0});
    (void)builder->Group(L"RACKROUTE", {first, bend, second});
    // Reads through a new attribute object at each call, so no value from an earlier check is
    // reused.
    const auto length = [](host::ObjectId id) {
        CAttributeData attributes;
        return attributes.GetValueAttID(id, L"S304");
    };
    dragdata data;
    const auto send = [&](host::MessageId id) {
        return host::Send(palette.Handle(), id, 0, host::LParamFromPointer(&data));
    };

    (void)send(DRAGMSG_CANCEL);
    EXPECT_EQ(length(first), L"1") << "no pieces drawn: nothing measured";

    // This list decides what is measured: the grouped pieces and the loose one alike, with the
    // bend among them.
    palette.m_ids = {first, bend, second, loose};
    (void)send(DRAGMSG_CANCEL);
    EXPECT_EQ(length(first), L"1100") << "to the bend's insertion point";
    EXPECT_EQ(length(second), L"700") << "from the bend's insertion point";
    EXPECT_EQ(length(loose), L"300") << "between its own ends";

    (void)rack::RackCore_SetAttrNumber(first, 1, L"S304");
    // The piece was set back to 1 just before, so the 1100 below must be measured afresh. The bend
    // is not listed this time and is still found.
    palette.m_ids = {first};
    // An accept message that arrives with status -1 is the finished route, which measures as a
    // cancel does.
    data.status = -1;
    (void)send(DRAGMSG_ACCEPT);
    EXPECT_EQ(length(first), L"1100") << "a finished route too";
}

TEST_F(RackPaletteDragTest, AMoveAnsweredZeroStopsTheListAndMinusOneEndsTheAccept)
{
    // A answers moves with 0, which stops the list before B. It answers the accept with -1, which
    // also keeps B from being asked, unlike the 7 in the first test, which let the list go on.
    InstallRecorders({{"A", {0, -1}}, {"B", {0, 1}}});
    Push(host::PickAtPoint{{10, 0, 0}});
    // Ends the drag should it still be waiting after the -1.
    Push(host::EscapeKey{});
    HandlerOf(L"KX_MAKE_CRACK")();
    ASSERT_FALSE(m_log.empty());
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "B0"), 0) << "A took every move";
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "A1"), 1);
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "B1"), 0) << "-1 answers the drag at once";
}

TEST_F(RackPaletteDragTest, WithoutTheEngineTheDragRunsAndDrawsNothing)
{
    // Counted before the drag, since the fixture's drawing need not be empty.
    const int before = ModelSpaceCount();
    Push(host::CursorMove{{5, 5, 0}});
    // Enter and then Escape, so the drag meets both ways of answering without a point.
    Push(host::EnterKey{});
    Push(host::EscapeKey{});
    HandlerOf(L"KX_MAKE_CRACK")();
    EXPECT_EQ(ModelSpaceCount(), before);
    // No recorder was installed, so the drag ran with an empty list of call-backs and still ended
    // cleanly.
    EXPECT_TRUE(rack::RackDragCallbacks().empty());
    ASSERT_NE(rack::RackPaletteWindow(), nullptr);
    EXPECT_EQ(rack::RackPaletteWindow()->m_pDrag, nullptr);
}

TEST_F(RackPaletteDragTest, InputRunningDryCancelsTheDragAndFreesItsPreview)
{
    InstallRecorders({{"A", {1, 1}}});
    // Neither text picks a point or cancels. Once both are read the queue is empty, and the drag
    // has to end by itself instead of waiting forever.
    Push(host::TypedText{L"_SYSWINDOWS"});
    Push(host::TypedText{L"_V"});
    HandlerOf(L"KX_MAKE_CRACK")();
    ASSERT_NE(rack::RackPaletteWindow(), nullptr);
    EXPECT_EQ(rack::RackPaletteWindow()->m_pDrag, nullptr);
    EXPECT_TRUE(rack::RackPaletteWindow()->Item(ids::kWidthList).IsEnabled());
}

// Keeps the menu's order, so the comparisons below check the position of the items as well as
// their presence.
std::vector<int> MenuIds(const host::Menu& menu)
{
    std::vector<int> ids;
    for (int i = 0; i < menu.Count(); ++i)
        ids.push_back(menu.ItemId(i));
    return ids;
}

TEST_F(RackPaletteDragTest, TheDragMenuOffersWhatTheOptionsAllow)
{
    namespace menu = rack::palette;
    ASSERT_EQ(EnsureCRackView(), 1);
    CCRackView& palette = *rack::RackPaletteWindow();
    host::Menu shown;
    EXPECT_EQ(menu::BuildRackDragMenu(nullptr, nullptr, &shown, nullptr, &palette), nullptr)
        << "no drag: no menu";
    CDrag drag(0);
    // The palette holds the address of a local drag, so the pointer is cleared again at the end of
    // the test, before the drag is destroyed.
    palette.m_pDrag = &drag;
    struct Case {
        const char* what;
        const char* options;
        bool systemMode;
        bool rightAngle;
        std::vector<int> ids;
    } cases[] = {
        {"plain", "", false, false, {menu::kMenuHeightPick, menu::kMenuStand}},
        {"system mode: no height pick", "", true, false, {menu::kMenuStand}},
        {"CRANGLE on", "CRANGLE=ON", false, true,
         {menu::kMenuHeightPick, menu::kMenuRightAngle, menu::kMenuStand}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        UseSettingsText("", c.options);
        Settings().keitouMode = c.systemMode;
        palette.rightAngleConnection = c.rightAngle;
        // The same menu object serves each case. The exact comparison of ids therefore also shows
        // that no item of an earlier case is left in it.
        ASSERT_EQ(menu::BuildRackDragMenu(nullptr, nullptr, &shown, nullptr, &palette), &shown);
        EXPECT_EQ(MenuIds(shown), c.ids);
        // The right-angle item is in the menu in this case alone, so its check mark is read here
        // alone.
        if (c.rightAngle)
            EXPECT_TRUE(shown.IsChecked(menu::kMenuRightAngle));
    }
    // The settings are shared beyond this test, so the mode must not stay on.
    Settings().keitouMode = false;
    // 200 flips the switch and writes it for the next route, into KxConfig.ini.
    KxComn_SetIniFile(Settings().settingsFile.c_str());
    // The last case left the switch on, so the first command turns it off and writes OFF, and the
    // second turns it on and writes ON.
    menu::OnRackDragMenuCommand(menu::kMenuRightAngle, nullptr, &palette);
    EXPECT_FALSE(palette.rightAngleConnection);
    EXPECT_EQ(ReadKey(ConfigFile(), L"ROUTE", L"CCRANGLE").value_or(L""), L"OFF");
    menu::OnRackDragMenuCommand(menu::kMenuRightAngle, nullptr, &palette);
    EXPECT_EQ(ReadKey(ConfigFile(), L"ROUTE", L"CCRANGLE").value_or(L""), L"ON");
    KxComn_SetIniFile(L"");
    palette.m_pDrag = nullptr;
}

TEST_F(RackPaletteDragTest, ThePickFilterTakesEquipmentAndRackParts)
{
    // An answer of 0 takes the part and 1 refuses it. A link starting with 0 is taken even for
    // PUMP. A link starting with 4 needs a fitting name, so RT-1 passes and PIPE-1 does not. RT-1
    // is refused with a link starting with 3 or with no record.
    struct Case {
        const wchar_t* name;
        const wchar_t* link;  // empty: no KX_LINK record
        int answer;
    } cases[] = {
        {L"KK-PANEL", L"0|0|01|", 0}, {L"PUMP", L"0|0|01|", 0},  {L"KK-1", L"4|0|01|", 0},
        {L"RT-1", L"4|0|01|", 0},     {L"RTM-1", L"4|0|01|", 0}, {L"RBL-1", L"4|0|01|", 0},
        {L"PIPE-1", L"4|0|01|", 1},   {L"RT-1", L"3|0|01|", 1},  {L"RT-1", L"", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(std::wstring(c.name) + L" " + c.link));
        kxcomn_test::PartSpec spec;
        spec.name = c.name;
        spec.linkRecord = c.link;
        EXPECT_EQ(rack::palette::FilterRackPick(builder->Place(spec)), c.answer);
    }
}

}  // namespace
}  // namespace tarvo::testing

namespace tarvo::testing {
namespace {

// A riser start in the palette window: with the plan/section switch on, the width and height
// lists are disabled (the sizes come from the drawing being drawn on); off, they stay enabled.
TEST_F(RackPaletteDragTest, ARiserStartWithTheSwitchOnDisablesTheWidthAndHeightLists)
{
    ASSERT_EQ(EnsureCRackView(), 1);
    CCRackView& palette = *rack::RackPaletteWindow();
    // The riser is placed and connected at the same point, (5000,0,0), as a vertical part seen
    // from above.
    const host::ObjectId riser =
        builder->PartAt(L"RBS-001", {5000, 0, 0}, {{5000, 0, 0}}, 4,
                        {{L"S121", L"300"}, {L"S122", L"100"}, {L"S401", L"1000"}});
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on ? "switch on" : "switch off");
        // Both lists are enabled anew in each pass, so a disabled list can come from this pass's
        // start alone.
        palette.Item(ids::kWidthList).Enable(true);
        palette.Item(ids::kHeightList).Enable(true);
        palette.planSectionSwitch = on;
        palette.m_ids.clear();
        CDrag drag;
        // The start callback works on the engine's set-up and on a drag that already has its
        // straight preview, so both come before it.
        rack::RackCore_Setup(palette);
        (void)rack::AppendRackStraightPreview({}, {}, drag, palette);
        dragdata& data = drag.Data();
        data.point = {5010, 0, 0};
        // The ids and points of the located parts run in parallel: one riser, one point, here 10
        // units from the riser's centre.
        data.locate.ids = {riser};
        data.locate.points = {data.point};
        // The flag 1 makes this an accept and not a move; the start is taken with the answer 0.
        EXPECT_EQ(rack::RackCore_StartCallback(data, palette.m_ids, palette, 1), 0);
        EXPECT_EQ(palette.shapeChangeMode, 3) << "the riser start";
        EXPECT_EQ(palette.Item(ids::kWidthList).IsEnabled(), !on);
        EXPECT_EQ(palette.Item(ids::kHeightList).IsEnabled(), !on);
    }
    palette.planSectionSwitch = false;
}

}  // namespace
}  // namespace tarvo::testing
