// The tower placement window as the user meets it: its turn buttons and angle box, the
// keep-focus answer, the height button without a drag, its cancel, and the floor, height and EL
// lists of a project drawing kept in step.
#include "AddIn/3DMast/placement/tower_plot_dialog.h"
#include "AddIn/3DMast/settings/tower_settings.h"
#include "AddIn/3DMast/tower/draw_tower.h"
#include "AddIn/Steel3D/placement/placement_state.h"
#include "AddIn/Steel3D/placement/plot_dialog_template.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"
#include "hostutil/drag/drag.h"
#include "kxcomn/data/part_blocks.h"

#include "host/base/modules.h"
#include "host/db/entities/block_reference.h"
#include "host/db/entities/line.h"
#include "host/db/entities/polyline.h"
#include "host/db/symbol_table.h"
#include "host/editor/document_manager.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_queue.h"
#include "host/ui/key_state.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/transcript.h"

#include <gtest/gtest.h>

#include <fstream>

namespace {

namespace pids = steel3d::plot_ids;
namespace fs = std::filesystem;

// The tests drive the window through messages, as the host would, and then read its members and
// lists. The dialog's owner and the tower settings are process-wide state, so both are reset
// before and after each test.
class PlotDialogTest : public steel3d::test::SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        steel3d::ResetPlacement();
        mast::ResetTowerSettings();
        // The project store is a fresh folder under the test's own, so the floors the dialog finds
        // come from the files put here.
        const fs::path store = Folder() / "store";
        fs::create_directories(store);
        for (const char* name : {"P1.prj", "TOWER.prj"})
            fs::copy_file(fs::path(KX_SOURCE_ROOT) / "data" / "System" / "プロジェクト" / name,
                          store / name);
        // A project with a name but no floor entries, used by the test for empty floor lists.
        // Binary mode keeps the written line ends as they are.
        std::ofstream(store / "EMPTY.prj", std::ios::binary) << "[PROJECT]\r\nNAME=EMPTY\r\n";
        // The configuration must name the store before a dialog opens, since the frame block gives
        // just a project name and not a folder.
        WriteConfig(L"[ﾌﾟﾛｼﾞｪｸﾄ管理]\r\n保管場所=" + Text(store) + L"\r\n");
        steel3d::RegisterPlotDialogBitmap(host::ThisModule());
        // Message boxes are counted from the transcript, so it must start empty.
        host::Transcript::Get().Clear();
    }
    void TearDown() override
    {
        // The placement state, which owns the dialog, is reset while the base fixture still
        // stands.
        steel3d::ResetPlacement();
        mast::ResetTowerSettings();
        SteelTest::TearDown();
    }
    // The drawing's frame block with its project and floor records.
    void AddFrame(const std::wstring& project, const std::wstring& floor)
    {
        host::ObjectId block;
        {
            // The block table is open for write inside this scope alone; the id outlives it and is
            // used for the reference below.
            auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
            block = *table->Add(std::make_unique<host::BlockRecord>(L"KX_WAKU"));
        }
        // Both application names are registered before the extended data that refers to them under
        // code 1001.
        for (const wchar_t* app : {L"KX_FLOOR", L"KX_PROJECT"})
            ASSERT_EQ(host::RegisterApp(Db(), app), host::Status::Ok);
        auto frame = std::make_unique<host::BlockReference>(host::Point3d(), block);
        // Each call writes the group of one application. The floor test depends on both groups
        // being on the frame, so the second call must leave the first group in place.
        ASSERT_EQ(frame->SetXData({{1001, std::wstring(L"KX_FLOOR")}, {1000, floor}}),
                  host::Status::Ok);
        // The project record holds the project name, a bar and a second text. "TOWER" becomes
        // "TOWER|ビル", and the part before the bar matches TOWER.prj in the store.
        ASSERT_EQ(
            frame->SetXData({{1001, std::wstring(L"KX_PROJECT")}, {1000, project + L"|ビル"}}),
            host::Status::Ok);
        (void)Append(std::move(frame));
    }
    // Ownership goes to the placement state, so the returned reference is good just as long as the
    // dialog lives. Tests that close the window keep a copy of its handle and leave the reference
    // alone afterwards.
    steel3d::CLadderPlotDlg& Open()
    {
        auto dialog = std::make_unique<mast::CTowerPlotDlg>(&host::MainFrame());
        EXPECT_TRUE(dialog->CreateModeless(&host::MainFrame()));
        // Taken before the move, because the unique pointer is null after it.
        steel3d::CLadderPlotDlg& ours = *dialog;
        steel3d::Placement().plotDlg = std::move(dialog);
        return ours;
    }
    // Sends a control notification with the control id and the notification code packed into one
    // parameter. Send returns after the handler has run, so the result can be checked at once.
    static void Command(steel3d::CLadderPlotDlg& dialog, int id, int code)
    {
        (void)host::Send(dialog.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), static_cast<unsigned>(code)),
                         0);
    }
    // Setting the text stands for the typing, and the leave notification makes the dialog read it.
    // The code depends on the control: the angle is an edit box, while height and EL are combo
    // boxes with their own kill-focus code.
    static void Type(steel3d::CLadderPlotDlg& dialog, int id, const std::wstring& text,
                     int leaveCode)
    {
        ASSERT_TRUE(dialog.Item(id).SetText(text));
        Command(dialog, id, leaveCode);
    }
    // Selecting from code does not count as a user's choice, so the selection-change notification
    // is sent by hand. The index counts from zero in the list as it stands at that moment.
    static void Choose(steel3d::CLadderPlotDlg& dialog, host::ComboBox& list, int id, int index)
    {
        ASSERT_GE(list.SetSelection(index), 0);
        Command(dialog, id, host::notify::kComboSelChange);
    }
    static host::StringList Items(const host::ComboBox& list)
    {
        host::StringList items;
        for (int i = 0; i < list.Count(); ++i)
            items.push_back(list.ItemText(i));
        return items;
    }
    // The marker keeps a missing selection apart from a selected entry with empty text.
    static std::wstring Selected(const host::ComboBox& list)
    {
        return list.Selection() >= 0 ? list.ItemText(list.Selection()) : L"<none>";
    }
    // Copies the strings waiting for the current document's command line, oldest first, without
    // running or removing them.
    static host::StringList Queued()
    {
        host::StringList texts;
        for (const auto& pending : host::DocumentManager::Get().Current()->PendingStrings())
            texts.push_back(pending.text);
        return texts;
    }
    // The whole text must match, including the full-width space at the end of the dialog's
    // messages.
    static std::size_t Boxes(const std::wstring& text)
    {
        std::size_t count = 0;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            count += box.text == text ? 1 : 0;
        return count;
    }
};

TEST_F(PlotDialogTest, ItOpensWithAngleZeroAndTheHeightZeroAndWithoutAProjectNoFloorOrEl)
{
    steel3d::CLadderPlotDlg& dialog = Open();
    EXPECT_EQ(dialog.Template().caption, L"梯子配置");
    EXPECT_EQ(dialog.Item(pids::kAngle).Text(), L"0.0");
    EXPECT_EQ(dialog.m_dAngle, 0);
    EXPECT_EQ(Items(dialog.HeightList()), host::StringList{L"0"});
    EXPECT_EQ(Selected(dialog.HeightList()), L"0");
    EXPECT_EQ(dialog.m_strHeight, L"0");
    EXPECT_FALSE(dialog.Item(pids::kFloor).IsEnabled());
    EXPECT_FALSE(dialog.Item(pids::kEl).IsEnabled());
    EXPECT_TRUE(dialog.Handle().IsVisible());
    // The answer 1 asks the host to leave the keyboard focus in this modeless window, so that its
    // boxes can be typed in.
    EXPECT_EQ(host::Send(dialog.Handle(), host::msg::kKeepFocus, 0, 0), 1);
}

TEST_F(PlotDialogTest, TheTurnButtonsTurnByAQuarterEachWay)
{
    steel3d::CLadderPlotDlg& dialog = Open();
    struct Step {
        int button;
        const wchar_t* shown;
        double angle;
    };
    // The steps build on each other. Left adds 90 and right takes 90 away, wrapped into one turn:
    // 0 - 90 gives 270, and 270 + 90 gives 0, not 360.
    const Step steps[] = {{pids::kTurnLeft, L"90.0", 90},    {pids::kTurnRight, L"0.0", 0},
                          {pids::kTurnRight, L"270.0", 270}, {pids::kTurnLeft, L"0.0", 0},
                          {pids::kTurnRight, L"270.0", 270}, {pids::kTurnLeft, L"0.0", 0}};
    for (const Step& step : steps) {
        Command(dialog, step.button, host::notify::kButtonClicked);
        EXPECT_EQ(dialog.Item(pids::kAngle).Text(), step.shown);
        EXPECT_DOUBLE_EQ(dialog.m_dAngle, step.angle);
    }
}

TEST_F(PlotDialogTest, ATypedAngleIsCheckedAndBroughtIntoAFullTurn)
{
    steel3d::CLadderPlotDlg& dialog = Open();
    struct Case {
        const wchar_t* typed;
        double angle;
        const wchar_t* shown;
        bool warned;
    };
    // A valid entry keeps its text while the stored angle is wrapped: 450 - 360 = 90 and -90 + 360
    // = 270. A malformed one gives a warning and turns both text and angle to 0, but an empty one
    // gives 0 silently. Angles within 0.004 of zero count as zero, while 359.995, which is 0.005
    // short of a full turn, is kept.
    const Case cases[] = {
        {L"450", 90, L"450", false},
        {L"-90", 270, L"-90", false},
        {L"", 0, L"", false},
        {L"1.2.3", 0, L"0", true},
        {L"9-", 0, L"0", true},
        {L"abc", 0, L"0", true},
        {L"359.995", 359.995, L"359.995", false},
        {L"0.004", 0, L"0.004", false},
        {L"-0.004", 0, L"-0.004", false},
        {L"360", 0, L"360", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.typed));
        // 45 is no expected result, so a value left over from the case before cannot pass for a
        // correct one.
        dialog.m_dAngle = 45;
        // Clears the earlier boxes, so that the count below belongs to this case alone.
        host::Transcript::Get().Clear();
        Type(dialog, pids::kAngle, c.typed, host::notify::kEditKillFocus);
        EXPECT_DOUBLE_EQ(dialog.m_dAngle, c.angle);
        EXPECT_EQ(dialog.Item(pids::kAngle).Text(), c.shown);
        EXPECT_EQ(Boxes(L"角度を正しく入力して下さい。　"), c.warned ? 1u : 0u);
    }
}

TEST_F(PlotDialogTest, TheHeightButtonWithoutADragOnlyActivatesTheDrawing)
{
    steel3d::CLadderPlotDlg& dialog = Open();
    // No drag notification has been sent, so there is no running drag for the button to interrupt.
    Command(dialog, pids::kPickHeight, host::notify::kButtonClicked);
    EXPECT_TRUE(Queued().empty()) << "no F for a drag that does not run";
    EXPECT_EQ(host::Transcript::Get().Text().find(L"高さを設定する要素を選択"), std::wstring::npos);
    EXPECT_EQ(dialog.m_strHeight, L"0");
}

TEST_F(PlotDialogTest, EnterInTheWindowKeepsItOpen)
{
    steel3d::CLadderPlotDlg& dialog = Open();
    // No leave notification follows here, so the height below can be read just by the handling of
    // Enter itself.
    ASSERT_TRUE(dialog.Item(pids::kHeight).SetText(L"1200"));
    Command(dialog, host::kIdOk, host::notify::kButtonClicked);
    EXPECT_EQ(steel3d::PlotDialog(), &dialog);
    EXPECT_TRUE(dialog.Handle().Exists());
    EXPECT_EQ(dialog.m_strHeight, L"1200") << "the typed text is read";
    EXPECT_TRUE(Queued().empty());
}

TEST_F(PlotDialogTest, CancelCancelsTheCommandAndWithoutADragClosesTheWindow)
{
    steel3d::CLadderPlotDlg& dialog = Open();
    // Copied first, because the dialog is closed by the command and must not be asked for its
    // handle afterwards.
    const host::WindowHandle window = dialog.Handle();
    Command(dialog, host::kIdCancel, host::notify::kButtonClicked);
    const host::StringList queued = Queued();
    ASSERT_FALSE(queued.empty());
    // Searching backwards from position 0 tests for a prefix, so whatever follows the command name
    // does not matter.
    EXPECT_EQ(queued.back().rfind(L"CANCELCMD", 0), 0u);
    EXPECT_EQ(steel3d::PlotDialog(), nullptr);
    EXPECT_FALSE(window.Exists());
}

TEST_F(PlotDialogTest, AnEmptyOrBadHeightBecomesZeroAndANewOneIsAddedInOrder)
{
    steel3d::CLadderPlotDlg& dialog = Open();
    Type(dialog, pids::kHeight, L"1500", host::notify::kComboKillFocus);
    Type(dialog, pids::kHeight, L"700.9", host::notify::kComboKillFocus);
    // The order is by number and not by text: as text, "1500" would come before "700.9".
    EXPECT_EQ(Items(dialog.HeightList()), (host::StringList{L"0", L"700.9", L"1500"}));
    EXPECT_EQ(Selected(dialog.HeightList()), L"700.9");
    EXPECT_DOUBLE_EQ(dialog.m_dHeight, 700.9);
    Type(dialog, pids::kHeight, L"", host::notify::kComboKillFocus);
    EXPECT_EQ(dialog.m_dHeight, 0);
    EXPECT_EQ(Selected(dialog.HeightList()), L"0");
    Type(dialog, pids::kHeight, L"12a", host::notify::kComboKillFocus);
    // The transcript is not cleared within this test, so a count of one also shows that the empty
    // height before gave no warning.
    EXPECT_EQ(Boxes(L"設置高さを正しく入力して下さい。　"), 1u);
    EXPECT_EQ(dialog.m_strHeight, L"0");
    EXPECT_EQ(dialog.m_dHeight, 0);
}

TEST_F(PlotDialogTest, FloorsGiveTheElOfEachHeightAndTypedValuesKeepBothListsInStep)
{
    // The frame must be in the drawing before the window opens, since the floor list is checked
    // right after opening.
    AddFrame(L"TOWER", L"2F");
    steel3d::CLadderPlotDlg& dialog = Open();
    EXPECT_TRUE(dialog.Item(pids::kFloor).IsEnabled());
    EXPECT_EQ(Items(dialog.FloorList()), (host::StringList{L"B1F", L"1F", L"2F"}));
    // The floor recorded on the frame is the one selected at the start.
    EXPECT_EQ(Selected(dialog.FloorList()), L"2F");
    EXPECT_EQ(Items(dialog.ElList()), host::StringList{L"4000"});

    // A new height goes in order, its EL at the same place.
    Type(dialog, pids::kHeight, L"1000", host::notify::kComboKillFocus);
    EXPECT_EQ(Items(dialog.HeightList()), (host::StringList{L"0", L"1000"}));
    // An EL is the floor's level plus the height. 2F lies at 4000, so the heights 0 and 1000 give
    // 4000 and 5000.
    EXPECT_EQ(Items(dialog.ElList()), (host::StringList{L"4000", L"5000"}));
    EXPECT_EQ(Selected(dialog.ElList()), L"5000");
    EXPECT_EQ(dialog.m_strEL, L"5000");

    // Another floor rebuilds the EL list and selects the height's EL.
    Choose(dialog, dialog.FloorList(), pids::kFloor, 1);
    // Floor 1F lies at level 0, so each EL equals its height. The chosen height of 1000 stays, and
    // with it the second entry.
    EXPECT_EQ(Items(dialog.ElList()), (host::StringList{L"0", L"1000"}));
    EXPECT_EQ(Selected(dialog.ElList()), L"1000");
    Choose(dialog, dialog.FloorList(), pids::kFloor, 2);
    EXPECT_EQ(Selected(dialog.ElList()), L"5000");

    // A typed EL finds or adds its height.
    Type(dialog, pids::kEl, L"4500", host::notify::kComboKillFocus);
    EXPECT_EQ(Items(dialog.ElList()), (host::StringList{L"4000", L"4500", L"5000"}));
    // 4500 - 4000 = 500, which goes to index 1 in both lists. Equal indexes are what tie an EL to
    // its height.
    EXPECT_EQ(Items(dialog.HeightList()), (host::StringList{L"0", L"500", L"1000"}));
    EXPECT_EQ(Selected(dialog.HeightList()), L"500");
    EXPECT_EQ(dialog.m_dHeight, 500);

    // Choosing an EL selects its height.
    Choose(dialog, dialog.ElList(), pids::kEl, 2);
    EXPECT_EQ(Selected(dialog.HeightList()), L"1000");
    EXPECT_EQ(dialog.m_dHeight, 1000);

    // The tower takes the window's values.
    const mast::TowerPlacement placement = mast::CurrentTowerPlacement();
    EXPECT_EQ(placement.height, 1000);
    EXPECT_EQ(placement.heightText, L"1000");
    EXPECT_EQ(placement.elText, L"5000");
    EXPECT_EQ(placement.floorName, L"2F");
}

TEST_F(PlotDialogTest, AProjectWithoutFloorsLeavesBothListsEmptyAndDisabled)
{
    AddFrame(L"EMPTY", L"1F");
    steel3d::CLadderPlotDlg& dialog = Open();
    // The second height sorts before the first, so both adding at the end and inserting in front
    // are tried while there is no EL to add.
    for (const wchar_t* height : {L"1000", L"250"}) {
        Type(dialog, pids::kHeight, height, host::notify::kComboKillFocus);
        EXPECT_EQ(dialog.FloorList().Count(), 0);
        EXPECT_EQ(dialog.ElList().Count(), 0);
        EXPECT_FALSE(dialog.Item(pids::kFloor).IsEnabled());
        EXPECT_FALSE(dialog.Item(pids::kEl).IsEnabled());
        EXPECT_EQ(dialog.m_strEL, L"");
    }
    EXPECT_EQ(Selected(dialog.HeightList()), L"250");
}

// The drag's notifications as the running drag sends them to the window.
class PlotDragTest : public PlotDialogTest {
protected:
    void SetUp() override
    {
        PlotDialogTest::SetUp();
        mast::LoadTowerSettings();
        mast::LoadTowerLook();
        // Set after the settings are loaded, which could otherwise overwrite them. The expected
        // positions below rely on these numbers.
        mast::Tower().placementWidth = 600;
        mast::Tower().placementTopOffset = 900;
        auto polyline = std::make_unique<host::Polyline>();
        // Five vertices at the origin serve as the preview entity that the drag carries.
        for (int i = 0; i < 5; ++i)
            (void)polyline->AddVertexAt(i, {0, 0});
        (void)m_drag.Append(polyline.release(), nullptr, 1);
        // The notification carries just the drag's data, so this pointer back is how the dialog
        // reaches the drag itself.
        m_drag.Data().drag = &m_drag;
        // The key state is shared between tests, and a Ctrl key left down would turn a placing
        // click into a corner change.
        host::ReleaseAllKeys();
    }
    void TearDown() override
    {
        host::ReleaseAllKeys();
        PlotDialogTest::TearDown();
    }
    // Sends the drag's data by pointer and returns the window's answer. Here 1 goes with a move or
    // click after which the drag goes on, and 0 with Enter, cancel and the height pick.
    host::LResult Notify(steel3d::CLadderPlotDlg& dialog, host::MessageId id)
    {
        return host::Send(dialog.Handle(), id, 0, host::LParamFromPointer(&m_drag.Data()));
    }
    std::size_t Towers()
    {
        std::size_t count = 0;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId& id : space->EntityIds())
            if (auto reference = host::OpenForRead<host::BlockReference>(id)) {
                wchar_t name[260] = {};
                // Towers are told from other block references by the "AAAA-" prefix of the id
                // found for their block; a result of 0 means the id was found.
                if (KxComn_GetIDByBlockName(id, name) == 0 &&
                    std::wstring(name).starts_with(L"AAAA-"))
                    ++count;
            }
        return count;
    }
    CDrag m_drag;
};

TEST_F(PlotDragTest, FourCtrlClicksBringTheBaseCornerBackAndPlaceNothing)
{
    steel3d::CLadderPlotDlg& dialog = Open();
    m_drag.Data().point = {5000, 5000, 0};
    EXPECT_EQ(Notify(dialog, DRAGMSG_MOVE), 1);
    // The first move marks the drag as running and makes the dialog remember it.
    EXPECT_EQ(steel3d::Placement().dragRunning, 1);
    EXPECT_EQ(dialog.m_pDrag, &m_drag);
    host::PressKey(host::kVirtualKeyControl);
    // With Ctrl held, each click moves the base corner on by one and wraps after 3, so the fourth
    // click returns to corner 0.
    for (int next : {1, 2, 3, 0}) {
        EXPECT_EQ(Notify(dialog, DRAGMSG_ACCEPT), 1);
        EXPECT_EQ(steel3d::Placement().baseCorner, next);
    }
    EXPECT_EQ(Towers(), 0u);
}

TEST_F(PlotDragTest, AClickPlacesATowerAtTheHeightAndTheDragGoesOn)
{
    steel3d::CLadderPlotDlg& dialog = Open();
    Type(dialog, pids::kHeight, L"1000", host::notify::kComboKillFocus);
    steel3d::Placement().baseCorner = 1;
    m_drag.Data().point = {5000, 5000, 0};
    EXPECT_EQ(Notify(dialog, DRAGMSG_ACCEPT), 1);
    ASSERT_EQ(Towers(), 1u);
    auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    for (const host::ObjectId& id : space->EntityIds())
        if (auto reference = host::OpenForRead<host::BlockReference>(id)) {
            EXPECT_EQ(reference->Position().x, 5000);
            // The angle is still 0, so the offset of 900 runs straight along y: 5000 - 900 = 4100,
            // and x stays at the clicked 5000.
            EXPECT_EQ(reference->Position().y, 5000 - 900) << "corner 1: the origin lies D below";
            EXPECT_EQ(reference->Position().z, 1000);
        }
    EXPECT_EQ(steel3d::PlotDialog(), &dialog) << "still open for the next tower";
}

TEST_F(PlotDragTest, EnterClosesTheWindowAndOpensTheSettingsAgainEscOnlyCloses)
{
    {
        steel3d::CLadderPlotDlg& dialog = Open();
        const host::WindowHandle window = dialog.Handle();
        // An accept with status -1 is how Enter arrives, as opposed to a click at a point.
        m_drag.Data().status = -1;
        EXPECT_EQ(Notify(dialog, DRAGMSG_ACCEPT), 0);
        EXPECT_EQ(steel3d::PlotDialog(), nullptr);
        EXPECT_FALSE(window.Exists());
        EXPECT_EQ(m_drag.Length(), 0) << "the preview is removed";
        const host::StringList queued = Queued();
        ASSERT_EQ(queued.size(), 1u);
        EXPECT_EQ(queued[0].rfind(L"KX_3DMast", 0), 0u);
        EXPECT_EQ(Towers(), 0u);
    }
    // The restart command of the first half must be gone, or the empty queue expected at the end
    // would prove nothing.
    host::DocumentManager::Get().Current()->PendingStrings().clear();
    // Any dialog object that the first close left here is released before a second window opens.
    steel3d::Placement().retiredDlg.reset();
    steel3d::CLadderPlotDlg& dialog = Open();
    const host::WindowHandle window = dialog.Handle();
    // No move was sent to this window, so the flag is set by hand to show that cancel clears it.
    steel3d::Placement().dragRunning = 1;
    EXPECT_EQ(Notify(dialog, DRAGMSG_CANCEL), 0);
    EXPECT_EQ(steel3d::Placement().dragRunning, 0);
    EXPECT_EQ(steel3d::PlotDialog(), nullptr);
    EXPECT_FALSE(window.Exists());
    EXPECT_TRUE(Queued().empty()) << "nothing opens again";
}

TEST_F(PlotDragTest, TheHeightPickUpReadsThePickedObjectAndAsksAgainForALine)
{
    host::ObjectId block;
    {
        auto table = host::OpenForWrite<host::BlockTable>(Db().BlockTableId());
        block = *table->Add(std::make_unique<host::BlockRecord>(L"BOX"));
    }
    const host::ObjectId reference =
        Append(std::make_unique<host::BlockReference>(host::Point3d(10, 20, 2500.4), block));
    const host::ObjectId line =
        Append(std::make_unique<host::Line>(host::Point3d(0, 0, 0), host::Point3d(5, 5, 5)));
    steel3d::CLadderPlotDlg& dialog = Open();
    auto handleOf = [](host::ObjectId id) {
        return host::OpenForRead<host::DbObject>(id)->GetHandle().ToText();
    };
    // Picks are used in the order pushed. The line is refused and the prompt comes again, so the
    // block reference answers the second request within the same notification.
    host::InputQueue::Get().Push(host::PickByHandle{{handleOf(line)}});
    host::InputQueue::Get().Push(host::PickByHandle{{handleOf(reference)}});
    EXPECT_EQ(Notify(dialog, DRAGMSG_FREE), 0);
    EXPECT_TRUE(host::InputQueue::Get().IsEmpty());
    EXPECT_EQ(Selected(dialog.HeightList()), L"2500");
    EXPECT_EQ(dialog.m_strHeight, L"2500");
    // The list shows the height rounded to 2500, but the exact 2500.4 is kept and is what the
    // tower gets.
    EXPECT_DOUBLE_EQ(dialog.m_dHeight, 2500.4);
    EXPECT_DOUBLE_EQ(mast::CurrentTowerPlacement().height, 2500.4);

    // Cancel changes nothing.
    EXPECT_EQ(Notify(dialog, DRAGMSG_FREE), 0);
    EXPECT_DOUBLE_EQ(dialog.m_dHeight, 2500.4);
}

}  // namespace
