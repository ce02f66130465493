// The unit-rate pane as KX_CAL_GENTANI_AREAPARTS makes it in this process, on room tables and
// parts of the test's own: one pane however often it is opened, Escape, the room-use cascade of
// the bar, its buttons, the section check of 一括配置 and the parts preview.
#include "gentani_test_support.h"

#include "AddIn/KXGenTaniDlg/app/pane_commands.h"
#include "AddIn/KXGenTaniDlg/app/section_check.h"
#include "AddIn/KXGenTaniDlg/parts/part_blocks.h"
#include "AddIn/KXGenTaniDlg/placement/part_handover.h"
#include "AddIn/KXGenTaniDlg/records/section_records.h"
#include "AddIn/KXGenTaniDlg/ui/bar_window.h"
#include "AddIn/KXGenTaniDlg/ui/dock_part_wnd.h"
#include "AddIn/KXGenTaniDlg/ui/pane_lists.h"
#include "AddIn/KXGenTaniDlg/ui/part_frame.h"
#include "AddIn/KXGenTaniDlg/ui/preview_view.h"

#include "kxcomn/data/palette_handover.h"

#include "host/base/modules.h"
#include "host/base/paths.h"
#include "host/base/profile.h"
#include "host/db/entities/line.h"
#include "host/db/entities/text.h"
#include "host/editor/command_stack.h"
#include "host/editor/plugin.h"
#include "host/editor/redraw.h"
#include "host/ui/combo_box.h"
#include "host/ui/controls.h"
#include "host/ui/input_queue.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"
#include "host/ui/windows.h"

#include <fstream>

namespace {

using namespace gentani_test;
namespace bar_id = gentani::bar_id;

// Fixture for the pane tests. SetUp writes room tables, part tables and drawings under the test
// folder and names both folders in a Main.ini. The tests then act as the user would, through
// messages and picks, and read the outcome from the windows, from the shared state behind
// GentaniBar(), SharedPaneLists() and Section(), and from the command lines waiting in the current
// document. Nothing here runs those waiting command lines, so a test that needs a command's effect
// calls its function itself.
class PaneTest : public DrawingTest {
protected:
    void SetUp() override
    {
        DrawingTest::SetUp();
        // The input queue and the transcript are single objects for the whole process. Leftovers
        // of an earlier test would answer this test's prompts or satisfy its search for a message.
        host::InputQueue::Get().Clear();
        host::Transcript::Get().Clear();
        const fs::path tables = Folder() / "System" / "計算データ" / "室別諸元表（原単位表）";
        fs::create_directories(tables);
        // The row 03 has one field and must not reach the list. 事務所 comes first and has a room
        // table of its own name; 学校 has none, which the cascade test uses for its empty case.
        std::ofstream(tables / "用途項目テーブル.csv") << "01|事務所\n02|学校\n03\n";
        // The first field becomes the area code, the fifth the unit rate and the seventh the part.
        // 事務室 has two full rows, with rates 10 and 12, and one of four fields that must be
        // skipped; 会議室 has a single row, whose rate begins with a star.
        std::ofstream(tables / "事務所.csv")
            << "01|事務室|照明|一般|10|照明器具|照明\\PV\n"
               "01|事務室|照明|一般|12|照明器具|照明\\LT-A\n"
               "01|事務室|照明|短い\n"
               "02|会議室|照明|一般|*5|照明器具|照明\\LT-A\n";
        const fs::path lights = Folder() / "Parts" / "照明";
        fs::create_directories(lights);
        std::ofstream(lights / "LT-A.csv") << "x|x|SSNM|LT-A|1|0|1|1|\n";
        // LT-A has drawings for the suffixes -01 and -03 and no other. Changing the view to -03
        // keeps its file, while -07 leads to a file that does not exist.
        std::ofstream(lights / "LT-A-01.dxf") << "0\nEOF\n";
        std::ofstream(lights / "LT-A-03.dxf") << "0\nEOF\n";
        // PV has a table but neither a .dxf nor a .kxf beside it, so it can be an item of the
        // preview without ever getting a row. PK below has a .kxf figure and no .dxf, which gives
        // it a row and the variable-part command.
        std::ofstream(lights / "PV.csv") << "x|x|SSNM|PV|1|0|1|1|\nx|x|SPNM|PVAR|1|0|1|1|\n";
        std::ofstream(lights / "PK.csv") << "x|x|SSNM|PK|1|0|1|1|\n";
        std::ofstream(lights / "PK-01.kxf") << "kxf\n";
        std::ofstream(lights / "NONAME.csv") << "x|x|S501|A|1|0|1|1|\n";
        m_ini = Folder() / "Main.ini";
        // A failed assertion in SetUp keeps the test body from running, so no test goes on with
        // half a settings file.
        ASSERT_TRUE(host::WriteProfileString(m_ini, L"環境設定", L"ｼｽﾃﾑ",
                                             host::PathToText(Folder() / "System")));
        ASSERT_TRUE(host::WriteProfileString(m_ini, L"環境設定", L"標準部品",
                                             host::PathToText(Folder() / "Parts") + L"/"));
        // This has to be set before a pane is opened, because the bar fills its lists from the
        // folders the file names.
        gentani::MainSettingsFile() = host::PathToText(m_ini);
    }
    void TearDown() override
    {
        host::InputQueue::Get().Clear();
        KxceComn_ClearCurrentWindow(true);
        // Unloading depends on the flag because few tests load the stub. Left loaded, it would
        // make later tests see layer commands they expect to be absent.
        if (m_stubLoaded)
            (void)host::UnloadPlugIn(L"IllumiStub.arx");
        DrawingTest::TearDown();
    }
    void LoadIllumiStub()
    {
        // To be called before the pane is opened, since the layer commands are queued and
        // registered on opening. The flag is set after the assertion, so a failed load leaves
        // nothing for TearDown to unload.
        ASSERT_TRUE(host::LoadPlugIn(KX_ILLUMI_STUB_PATH));
        m_stubLoaded = true;
    }
    // Opens the pane and runs the KX_CAL_GENTANI_INIT it queues.
    gentani::CGentaniBarWnd& OpenPane()
    {
        // Opening only queues KX_CAL_GENTANI_INIT, so the helper takes the queue and calls InitBar
        // itself; until then the bar is not filled. Taking the queue also drops the layer command
        // that follows when the stub is loaded, and tests that check it call OpenUnitRatePane
        // directly. The checks are EXPECT because an ASSERT cannot stand in a function that
        // returns a value.
        gentani::OpenUnitRatePane();
        EXPECT_NE(gentani::CurrentBar(), nullptr);
        const auto sent = TakeSent();
        EXPECT_FALSE(sent.empty());
        EXPECT_EQ(sent.front(), L"KX_CAL_GENTANI_INIT");
        gentani::InitBar();
        return *gentani::CurrentBar();
    }
    // The command lines sent to the drawing since the last call, without their closing blank.
    std::vector<std::wstring> TakeSent()
    {
        std::vector<std::wstring> sent;
        // A reference, so that clear() below empties the document's own list. With a copy, each
        // call would return the earlier commands again.
        auto& pending = host::DocumentManager::Get().Current()->PendingStrings();
        for (const auto& text : pending)
            sent.push_back(std::wstring(host::Trim(text.text)));
        pending.clear();
        return sent;
    }
    static std::vector<std::wstring> ComboEntries(host::WindowHandle combo)
    {
        std::vector<std::wstring> entries;
        const auto count = host::Send(combo, host::msg::kComboGetCount);
        for (host::LResult i = 0; i < count; ++i) {
            const auto length = host::Send(combo, host::msg::kComboGetItemTextLength,
                                           static_cast<host::WParam>(i));
            // One character more than the length leaves room for the closing null, which resize
            // then cuts off: 事務所 has length 3, is read into 4 characters and ends as 3. Without
            // the cut the entry would not compare equal to the plain text.
            std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
            (void)host::Send(combo, host::msg::kComboGetItemText, static_cast<host::WParam>(i),
                             host::LParamFromPointer(text.data()));
            text.resize(static_cast<std::size_t>(length));
            entries.push_back(text);
        }
        return entries;
    }
    static void UserSelect(host::WindowHandle combo, const std::wstring& text)
    {
        // The message carries a pointer to this local, which is good because Send returns only
        // after the message is handled. Posted follow-ups are dispatched before returning, so the
        // caller can read the lists at once.
        const host::UserValue value = text;
        ASSERT_EQ(host::Send(combo, host::msg::kUserSelect, 0, host::LParamFromPointer(&value)), 1);
        (void)host::DispatchPosted();
    }
    static std::vector<std::wstring> Rows(gentani::CPreView& preview)
    {
        std::vector<std::wstring> rows;
        // Reads the names as the list shows them, which are shorter than the part file names: LT-A
        // appears as LT.
        for (int row = 0; row < preview.List().Count(); ++row)
            rows.push_back(preview.List().ItemText(row));
        return rows;
    }

    // Kept as a member so that a test can add settings before it opens the pane, as the customer
    // test does.
    fs::path m_ini;
    bool m_stubLoaded = false;
};

// Follows one pane through opening, being hidden by another command and opening again. The stub is
// loaded, so the show command goes out on opening, while the hide command is only registered for
// the moment the pane goes away.
TEST_F(PaneTest, OpeningTwiceShowsTheOnePaneAndQueuesTheLayerHideAgain)
{
    LoadIllumiStub();
    gentani::OpenUnitRatePane();
    gentani::CDockPartWnd* pane = gentani::UnitRatePane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(TakeSent(), (std::vector<std::wstring>{L"KX_CAL_GENTANI_INIT",
                                                     L"KX_CAL_ILLUMI_LAYERDISP"}));
    EXPECT_EQ(pane->Name(), L"原単位配置");
    EXPECT_TRUE(pane->IsFloating());
    EXPECT_EQ(pane->DockSides(), host::dock_side::kNone);
    ASSERT_NE(pane->GetPartFrame(), nullptr);
    EXPECT_EQ(pane->GetPartFrame()->Handle().Text(), L"機器配置");
    EXPECT_EQ(pane->GetPartFrame()->GetPreView()->PlacementCommand(), L"KX_CAL_GENTANIHAITI");
    // These two globals belong together: the window another command has to hide, and the command
    // to send when it does. Both are set again on the second opening.
    EXPECT_EQ(close_pLastWnd, pane->Handle());
    EXPECT_EQ(close_SendCommand, L"KX_CAL_ILLUMI_LAYERHIDE");

    // Another command hid it and ran the queued command.
    kxcomn::OnPaletteCommandStart(true, true);
    // Hidden, not destroyed: the same pointer is used after the second opening. The registration
    // is gone, so a further command start would find no window to hide.
    EXPECT_FALSE(pane->IsShown());
    EXPECT_EQ(close_pLastWnd, host::WindowHandle{});

    gentani::OpenUnitRatePane();
    (void)host::DispatchPosted();
    EXPECT_EQ(gentani::UnitRatePane(), pane) << "the second run makes no second pane";
    EXPECT_TRUE(pane->IsShown());
    EXPECT_EQ(close_pLastWnd, pane->Handle());
    EXPECT_EQ(close_SendCommand, L"KX_CAL_ILLUMI_LAYERHIDE");
    const auto sent = TakeSent();
    // The queue was not taken since the first opening, so it still holds the hide command sent
    // when the pane was hidden. A count of one shows that the second opening registered the
    // command without sending it; the show command it did send stands last.
    EXPECT_EQ(std::count(sent.begin(), sent.end(), L"KX_CAL_ILLUMI_LAYERHIDE"), 1);
    EXPECT_EQ(sent.back(), L"KX_CAL_ILLUMI_LAYERDISP");
    // UnitRatePane() alone could not reveal a second pane that nobody points to, so the windows
    // themselves are counted. Name and class must both match, as other children may share one of
    // them.
    int panes = 0;
    for (const host::WindowHandle top : host::TopWindows())
        for (const host::WindowHandle child : top.Children())
            panes += child.Text() == L"原単位配置" && child.ClassName() == pane->Handle().ClassName();
    EXPECT_EQ(panes, 1);
}

TEST_F(PaneTest, TheContextMenuAndTheSizeNotifications)
{
    (void)OpenPane();
    gentani::CDockPartWnd& pane = *gentani::UnitRatePane();
    host::Menu menu;
    ASSERT_TRUE(menu.AddItem(0xF010, L"移動(&M)"));
    ASSERT_TRUE(menu.AddItem(0x1000, L"透明化(&T)..."));
    ASSERT_TRUE(menu.AddItem(0x1001, L"透明化しない"));
    // The two numbers bound the ids to take out. 0x1000 and 0x1001 lie in the range and go, while
    // 0xF010 lies above it and stays. The added ids are decimal: 1001 is 0x3E9, below the range,
    // so they do not clash with the entries removed.
    EXPECT_TRUE(pane.ExtendContextMenu(menu, 0x1000, 0x1FFF));
    std::vector<std::pair<int, std::wstring>> items;
    for (int i = 0; i < menu.Count(); ++i)
        items.emplace_back(menu.ItemId(i), menu.ItemText(i));
    EXPECT_EQ(items, (std::vector<std::pair<int, std::wstring>>{{0xF010, L"移動(&M)"},
                                                                {1001, L"ﾌｫﾙﾀﾞ選択"},
                                                                {1002, L"ﾎｰﾑﾌｫﾙﾀﾞ"},
                                                                {1003, L"ﾌｫﾙﾀﾞ選択"},
                                                                {1004, L"表示切替"}}));
    // 1001 to 1004 go on to the frame, which has nothing to do for them.
    EXPECT_EQ(host::Send(pane.Handle(), host::msg::kCommand, host::MakeWParam(1002, 0), 0), 0);

    // Floating, the frame's page follows the rectangle; from the second notification on it
    // stands 4 higher. A docked notification moves nothing.
    const host::WindowHandle page = pane.GetPartFrame()->Handle().Parent();
    // The docked notification comes first on purpose. It does not count as the first one, for the
    // floating notification after it still places the page at 0.
    pane.OnSizeChanged({0, 0, 500, 200}, false, host::palette_size::kDocked);
    pane.OnSizeChanged({0, 0, 500, 200}, true, host::palette_size::kFloating);
    EXPECT_EQ(page.PlacedRect(), (host::RectPx{0, 0, 500, 200}));
    EXPECT_EQ(pane.GetPartFrame()->Handle().PlacedRect(), (host::RectPx{0, 0, 500, 200}));
    pane.OnSizeChanged({0, 0, 600, 250}, true, host::palette_size::kFloating);
    // The page is moved, not resized: from top -4 to bottom 246 it is still 250 high.
    EXPECT_EQ(page.PlacedRect(), (host::RectPx{0, -4, 600, 246}));
    pane.OnSizeChanged({0, 0, 300, 100}, false, host::palette_size::kDocked);
    EXPECT_EQ(page.PlacedRect(), (host::RectPx{0, -4, 600, 246}));
}

TEST_F(PaneTest, EscapeHidesTheFloatingPaneAndTheLayer)
{
    LoadIllumiStub();
    gentani::CGentaniBarWnd& bar = OpenPane();
    (void)TakeSent();
    gentani::CDockPartWnd* pane = gentani::UnitRatePane();
    ASSERT_TRUE(pane->IsShown());
    // 0x1B is the key code of Escape. It is posted to a control deep inside the bar, not to the
    // pane, so it takes the way of a real key press through the message loop, and the pane must
    // catch it from there.
    ASSERT_TRUE(host::Post(bar.Control(bar_id::kRoomName), host::msg::kKeyDown, 0x1B, 0));
    host::PumpUntilIdle();
    EXPECT_FALSE(pane->IsShown());
    // The layer command is sent once and its registration cleared with it. Left registered, it
    // would go out a second time when the next command starts.
    EXPECT_EQ(TakeSent(), (std::vector<std::wstring>{L"KX_CAL_ILLUMI_LAYERHIDE"}));
    EXPECT_TRUE(close_SendCommand.empty());
}

TEST_F(PaneTest, WithoutTheIlluminanceAddInNoLayerCommandIsSent)
{
    // The stub is not loaded here, so opening sends the INIT command alone and registers nothing
    // for closing. Closing must still succeed, without a command line for an add-in that is
    // absent.
    gentani::OpenUnitRatePane();
    EXPECT_EQ(TakeSent(), (std::vector<std::wstring>{L"KX_CAL_GENTANI_INIT"}));
    EXPECT_TRUE(close_SendCommand.empty());
    EXPECT_TRUE(gentani::UnitRatePane()->Close());
    EXPECT_TRUE(TakeSent().empty());
}

// One choice runs down the chain: building use gives the room uses, room use gives the rate rows,
// and the rows fill the shared lists from which the preview is built. Each step has to replace
// what the former choice left behind.
TEST_F(PaneTest, TheBarCascadesFromBuildingUseToRoomUseToRows)
{
    gentani::CGentaniBarWnd& bar = OpenPane();
    // Rows under two fields are skipped in the use table.
    EXPECT_EQ(ComboEntries(bar.Control(bar_id::kBuildingUse)),
              (std::vector<std::wstring>{L"事務所", L"学校"}));
    // 事務室 twice in the table: listed once; both its full rows taken, the short one skipped.
    EXPECT_EQ(ComboEntries(bar.Control(bar_id::kRoomUse)),
              (std::vector<std::wstring>{L"事務室", L"会議室"}));
    // Nobody has chosen anything yet: the first building use and its first room use are taken when
    // the bar is initialised.
    EXPECT_EQ(gentani::GentaniBar().m_roomUse, L"事務室");
    ASSERT_EQ(bar.UnitRateRows().size(), 2u);
    EXPECT_EQ(gentani::GentaniBar().m_section.areaCode, L"01");
    // The part files keep the order of the table rows, and unitRates runs parallel to them. The
    // preview finds a part's rate by this shared index.
    EXPECT_EQ(gentani::SharedPaneLists().partFiles,
              (host::StringList{L"照明\\PV", L"照明\\LT-A"}));

    UserSelect(bar.Control(bar_id::kRoomUse), L"会議室");
    EXPECT_EQ(gentani::GentaniBar().m_roomUse, L"会議室");
    // The rate is carried as text with its star, not turned into a number.
    EXPECT_EQ(gentani::SharedPaneLists().unitRates, (host::StringList{L"*5"}));
    EXPECT_EQ(gentani::GentaniBar().m_section.areaCode, L"02");

    // 学校 has no room table: no room use, 3055 empty, no rows.
    UserSelect(bar.Control(bar_id::kBuildingUse), L"学校");
    EXPECT_EQ(gentani::GentaniBar().m_buildingUse, L"学校");
    EXPECT_TRUE(gentani::GentaniBar().m_roomUse.empty());
    EXPECT_TRUE(ComboEntries(bar.Control(bar_id::kRoomUse)).empty());
    EXPECT_TRUE(bar.UnitRateRows().empty());
    EXPECT_TRUE(gentani::SharedPaneLists().partFiles.empty());
    // The preview is emptied along with the lists. Otherwise it would go on showing LT-A from the
    // room use chosen before.
    EXPECT_EQ(gentani::CurrentPreview()->List().Count(), 0);
}

TEST_F(PaneTest, EveryButtonSendsItsCommand)
{
    gentani::CGentaniBarWnd& bar = OpenPane();
    struct Case {
        int id;
        const wchar_t* command;
    };
    const Case cases[] = {
        {bar_id::kDrawSection, L"KX_CAL_GENTANI_B1E"}, {bar_id::kTakeSection, L"KX_CAL_GENTANI_B2E"},
        {bar_id::kPickRoomName, L"KX_CAL_GENTANI_HEYA"}, {bar_id::kMoveAll, L"KX_GEN_KIKI_MOVE"},
        {bar_id::kMoveOne, L"KX_GEN_KIKI_IDOU"},
    };
    // The queue is taken after each click, so a button that sent a second command, or the wrong
    // one, fails under its own id.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        ASSERT_EQ(host::Send(bar.Control(c.id), host::msg::kUserClick), 1);
        (void)host::DispatchPosted();
        EXPECT_EQ(TakeSent(), (std::vector<std::wstring>{c.command}));
    }
    // Ids other windows send the bar.
    bar.OnBarCommand(bar_id::kManager);
    bar.OnBarCommand(bar_id::kManySections);
    EXPECT_EQ(TakeSent(),
              (std::vector<std::wstring>{L"KX_CAL_GENTANI_MNGMT", L"KX_CAL_GENTANI_ADRAW"}));
    EXPECT_TRUE(bar.Control(bar_id::kListSheet).IsNull()) << "no customer: no 計算書／リスト";
}

TEST_F(PaneTest, TheCustomerGetsTheListButton)
{
    LoadIllumiStub();
    // Written before OpenPane, because the button exists or not from the time the bar is set up.
    // The other tests have no such entry and find a null handle here.
    ASSERT_TRUE(host::WriteProfileString(m_ini, L"CUSTOM", L"CUSTOMNAME", L"オルムンド"));
    gentani::CGentaniBarWnd& bar = OpenPane();
    const host::WindowHandle button = bar.Control(bar_id::kListSheet);
    ASSERT_FALSE(button.IsNull());
    EXPECT_EQ(button.Text(), L"計算書／リスト");
    // The button's lower edge is at 50, which is why the bar and its content must be 50 high; in a
    // lower bar the second row of controls would be cut off.
    EXPECT_EQ(button.PlacedRect(), (host::RectPx{4, 30, 100, 50}));
    // The bar grows to 50 pixels for it, the content with it, where it stands.
    EXPECT_EQ(bar.Handle().PlacedRect().Height(), 50);
    EXPECT_EQ(bar.Control(bar_id::kPlaceAll).Parent().ClientRect().Height(), 50);
    (void)TakeSent();
    ASSERT_EQ(host::Send(button, host::msg::kUserClick), 1);
    (void)host::DispatchPosted();
    EXPECT_EQ(TakeSent(), (std::vector<std::wstring>{L"KX_CAL_ILLUMI_LIST"}));
}

TEST_F(PaneTest, PlacingIntoAnErasedSectionForgetsItAndOpensThePartsCommand)
{
    gentani::CGentaniBarWnd& bar = OpenPane();
    const host::ObjectId section = AddSection(L"S1", {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
    // Sets by hand what a section command would leave behind: the handle as text and the area. The
    // text goes on naming the entity after it is erased, and that is the stale state under test.
    gentani::Section().sectionHandle = gentani::GetHandleText(section);
    gentani::Section().areaM2 = 24.0;
    {
        // The block closes the entity before the button is clicked. Still open for write, it could
        // not be opened by the section check.
        auto entity = host::OpenForWrite<host::Entity>(section);
        ASSERT_TRUE(entity);
        ASSERT_EQ(entity->Erase(), host::Status::Ok);
    }
    ASSERT_TRUE(gentani::UnitRatePane()->IsShown());
    ASSERT_EQ(host::Send(bar.Control(bar_id::kPlaceAll), host::msg::kUserClick), 1);
    (void)host::DispatchPosted();
    EXPECT_NE(host::Transcript::Get().Text().find(L"区画設定がされていません。"), std::wstring::npos)
        << host::PathToText(host::Transcript::Get().Text());
    // The stale handle is dropped, so the next attempt starts as if no section had been set.
    // Instead of the placement command, the one that opens the pane is sent, and the pane stays in
    // view for a new choice.
    EXPECT_TRUE(gentani::Section().sectionHandle.empty());
    EXPECT_EQ(TakeSent(), (std::vector<std::wstring>{L"KX_CAL_GENTANI_AREAPARTS"}));
    EXPECT_TRUE(gentani::UnitRatePane()->IsShown());
}

TEST_F(PaneTest, TheSectionIsShownChosenUntilASectionCommandTakesOver)
{
    gentani::CGentaniBarWnd& bar = OpenPane();
    const host::ObjectId section = AddSection(L"S1", {{0, 0}, {6000, 0}, {6000, 4000}, {0, 4000}});
    gentani::Section().sectionHandle = gentani::GetHandleText(section);
    // The area fits the outline: 6000 by 4000 millimetres is 6 m by 4 m, or 24 square metres.
    gentani::Section().areaM2 = 24.0;
    bar.OnBarCommand(bar_id::kShowSection);
    EXPECT_TRUE(host::IsHighlighted(section));
    EXPECT_TRUE(TakeSent().empty());
    ASSERT_EQ(host::Send(bar.Control(bar_id::kPlaceAll), host::msg::kUserClick), 1);
    (void)host::DispatchPosted();
    // Placing takes over the section: the highlight goes and the pane is hidden before the
    // placement command runs. The section itself stays set, unlike in the erased case.
    EXPECT_FALSE(host::IsHighlighted(section));
    EXPECT_FALSE(gentani::UnitRatePane()->IsShown());
    EXPECT_EQ(TakeSent(), (std::vector<std::wstring>{L"KX_CAL_GENTANI_B3E"}));
    // The placement frame was read from the section's outline.
    ExpectNear(gentani::Placement().corners[0], {0, 0});
    // The two corners are opposite ends of the outline's frame, lowest and highest, not
    // neighbouring points of it.
    ExpectNear(gentani::Placement().corners[1], {6000, 4000});
    EXPECT_EQ(gentani::Section().sectionHandle, gentani::GetHandleText(section));
}

TEST_F(PaneTest, TheRoomNameIsTakenFromAPickedText)
{
    gentani::CGentaniBarWnd& bar = OpenPane();
    auto text = std::make_unique<host::Text>();
    text->SetTextString(L"会議室A");
    // The text must be in the drawing first, since the pick names it by handle and an entity gets
    // its handle when it is added.
    const host::ObjectId label = AddToModelSpace(std::move(text));
    const host::ObjectId line = AddToModelSpace(std::make_unique<host::Line>(At({0, 0}), At({5, 0})));
    auto& queue = host::InputQueue::Get();
    // A line is no room name: the prompt asks again, and the text answers.
    queue.Push(host::PickByHandle{{gentani::GetHandleText(line)}});
    queue.Push(host::PickByHandle{{gentani::GetHandleText(label)}});
    gentani::TakeRoomName();
    EXPECT_EQ(bar.Control(bar_id::kRoomName).Text(), L"会議室A");
    EXPECT_EQ(gentani::GentaniBar().m_roomName, L"会議室A");
    // An empty queue shows that both picks were used up: the line was refused and the prompt came
    // a second time.
    EXPECT_TRUE(queue.IsEmpty());
    // Cancelled: the name stays.
    queue.Push(host::EscapeKey{});
    gentani::TakeRoomName();
    EXPECT_EQ(bar.Control(bar_id::kRoomName).Text(), L"会議室A");
}

TEST_F(PaneTest, ThePreviewListsPartsWithDrawingsByTheirViewAndRate)
{
    gentani::CGentaniBarWnd& bar = OpenPane();
    gentani::CPreView& preview = *gentani::CurrentPreview();
    // 照明\PV is parametric without drawings: an item, no row.
    ASSERT_EQ(preview.Items().symbolPaths.size(), 2u);
    // Items follow the part list one to one, while rows exist just for parts with a drawing. Here
    // item 0 (PV) has no row and row 0 is item 1 (LT-A), so the two indexes must not be mixed.
    EXPECT_EQ(Rows(preview), (std::vector<std::wstring>{L"LT"}));
    // LT-A-01.dxf is 11 characters long, so the last 11 of the path are its file name.
    EXPECT_EQ(preview.Items().symbolPaths[1].substr(preview.Items().symbolPaths[1].size() - 11),
              L"LT-A-01.dxf");

    // The row's own part gives the rate, not the row's position.
    ASSERT_TRUE(preview.List().SetItemState(0, host::kListStateSelected, host::kListStateSelected));
    (void)host::DispatchPosted();
    // Row 0 is item 1, whose rate is 12. Using the row number as the index would give 10, the rate
    // of PV.
    EXPECT_EQ(bar.Control(bar_id::kUnitRate).Text(), L"12");
    EXPECT_EQ(gentani::GentaniBar().m_unitRateText, L"12");

    // The position is the one expected after the command, not the command's own. It is the id less
    // 32779, so 32782 is position 3 and 32788 is 9. Separators take up positions too, at 2, 5 and
    // 8, which is why position 3 is the third view with suffix -03 and position 9 the seventh with
    // -07.
    struct Case {
        int command;
        bool taken;
        int position;
        const wchar_t* suffix;
    };
    const Case cases[] = {
        {32782, true, 3, L"LT-A-03.dxf"},  // 右側面
        {32781, false, 3, L"LT-A-03.dxf"}, {32784, false, 3, L"LT-A-03.dxf"},
        {32787, false, 3, L"LT-A-03.dxf"},  // separators
        {32788, true, 9, L"LT-A-07.dxf"},   // その他
    };
    // The order of the cases matters: the separator ids expect the state that the first case left.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        const host::LResult answer = host::Send(preview.Handle(), host::msg::kCommand,
                                                host::MakeWParam(c.command, 0), 0);
        // The window has already handled the same id, so this call repeats the choice to get its
        // answer. Choosing the current view again still counts as taken and changes nothing.
        EXPECT_EQ(preview.ChooseViewDirection(c.command), c.taken);
        (void)answer;
        EXPECT_EQ(preview.CheckedViewPosition(), c.position);
        const std::wstring& path = preview.Items().symbolPaths[1];
        EXPECT_EQ(path.substr(path.size() - 11), c.suffix);
        EXPECT_TRUE(preview.ViewMenu().IsChecked(32779 + c.position));
    }
    // No -07 drawing: no row.
    EXPECT_TRUE(Rows(preview).empty());
}

TEST_F(PaneTest, AnEmptyPartListGivesAnEmptyList)
{
    (void)OpenPane();
    // Replacing the lists tells the preview nothing, so it goes on showing its old row until a
    // refresh message with a nonzero lParam arrives.
    gentani::SharedPaneLists() = gentani::PaneLists();
    gentani::CPreView& preview = *gentani::CurrentPreview();
    (void)host::Send(preview.Handle(), gentani::kRefreshPartsMessage, 0, 0);
    EXPECT_EQ(preview.List().Count(), 1) << "lParam 0 rebuilds nothing";
    (void)host::Send(preview.Handle(), gentani::kRefreshPartsMessage, 0, 1);
    EXPECT_EQ(preview.List().Count(), 0);
    EXPECT_TRUE(preview.Items().symbolPaths.empty());
}

TEST_F(PaneTest, DoubleClicks)
{
    gentani::CGentaniBarWnd& bar = OpenPane();
    (void)bar;
    gentani::CPreView& preview = *gentani::CurrentPreview();
    host::Document& doc = *host::DocumentManager::Get().Current();
    // Remembered because the hand-over locks the drawing and the placement command has to return
    // it to exactly this state.
    const host::LockMode lockBefore = doc.CurrentLock();

    // A parametric part with a figure: the variable-part command, the pane hidden, no lock.
    gentani::SharedPaneLists().partFiles = {L"照明\\PK", L"照明\\LT-A"};
    // Set together with the part files and to the same length, as the two lists are read by one
    // index.
    gentani::SharedPaneLists().unitRates = {L"1", L"2"};
    (void)host::Send(preview.Handle(), gentani::kRefreshPartsMessage, 0, 1);
    ASSERT_EQ(Rows(preview), (std::vector<std::wstring>{L"PK", L"LT"}));
    (void)TakeSent();
    ASSERT_TRUE(preview.List().SetItemState(0, host::kListStateSelected, host::kListStateSelected));
    (void)host::Send(preview.Handle(), kxcomn::kListDoubleClickMessage, 0, 0);
    EXPECT_EQ(TakeSent(), (std::vector<std::wstring>{L"KX_KIKI_VARIABLE"}));
    EXPECT_FALSE(gentani::UnitRatePane()->IsShown());
    EXPECT_EQ(doc.CurrentLock(), lockBefore);
    // No document in the hand-over means that no part is waiting and no lock is held. The
    // variable-part command takes neither.
    EXPECT_EQ(gentani::PendingHandOver().document, nullptr);

    // A part with its drawing: handed over with the drawing locked, the placement command sent.
    (void)gentani::ShowPaneFrame(true);
    // Row 0 is deselected first, so that row 1 is the only selected one when the double click acts
    // on the selection.
    ASSERT_TRUE(preview.List().SetItemState(0, 0, host::kListStateSelected));
    ASSERT_TRUE(preview.List().SetItemState(1, host::kListStateSelected, host::kListStateSelected));
    (void)host::Send(preview.Handle(), kxcomn::kListDoubleClickMessage, 0, 0);
    EXPECT_EQ(TakeSent(), (std::vector<std::wstring>{L"KX_CAL_GENTANIHAITI"}));
    EXPECT_EQ(gentani::PendingHandOver().document, &doc);
    EXPECT_TRUE(host::AllowsWrite(doc.CurrentLock()));
    EXPECT_NE(gentani::PendingHandOver().symbolPath.find(L"LT-A-01.dxf"), std::wstring::npos);
    EXPECT_FALSE(gentani::UnitRatePane()->IsShown());

    // The placement command gives the lock back, here on its failed section check.
    gentani::PlaceCurrentSection();
    // No section is set here, so the placement fails. It must clear the hand-over and release the
    // lock on that path as well, or the drawing would stay locked after the command.
    EXPECT_EQ(gentani::PendingHandOver().document, nullptr);
    EXPECT_EQ(doc.CurrentLock(), lockBefore);
}

}  // namespace
