// The hidden-line tool of the HIDE_STAMP mode and the dialogs it opens: the tool as made (its mark
// button, its two heights, the [HIDE] keys it writes), its buttons cancelling the running command
// once or, after the revival's K keyword, twice before their command; the laying-place order's
// moves; the newer detail dialog's rules as priority boxes with a direction; and the older detail
// dialog's layout with the extended conditions.
#include "tarvo/routeedit/hidden/area_revival.h"
#include "tarvo/routeedit/hidden/hide_detail_dialog.h"
#include "tarvo/routeedit/hidden/hide_detail_new_dialog.h"
#include "tarvo/routeedit/hidden/hide_place_dialog.h"
#include "tarvo/routeedit/hidden/hide_settings_store.h"
#include "tarvo/routeedit/hidden/hide_tool_dialog.h"

#include "tarvo/common/hide/hide_settings.h"
#include "tarvo/app/tests/new_drawing_fixture.h"

#include "hostutil/drag/drag_data.h"
#include "kxcomn/ui/icon_combo_box.h"

#include "host/editor/document.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/icon.h"
#include "host/ui/image.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_queue.h"
#include "host/ui/list_view.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/pump.h"
#include "host/ui/transcript.h"
#include "host/ui/view.h"
#include "host/ui/canvas.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <array>
#include <utility>
#include <variant>
#include <string>
#include <vector>

namespace tarvo::testing {
namespace {

namespace tool_ids = tarvo::hide_tool;

class HideToolDialogsTest : public NewDrawingTest {
protected:
    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(NewDrawingTest::SetUp());
        UseSettingsText("", "HIDE_STAMP=ON");
    }
    // The tool window is destroyed and the messages left over are pumped while the drawing still
    // exists. Only then does the base fixture take the drawing down.
    void TearDown() override
    {
        DestroyHideToolWindow();
        host::PumpUntilIdle();
        NewDrawingTest::TearDown();
    }
    static bool Checked(const host::Dialog& dialog, int id)
    {
        return host::Send(dialog.Item(id), host::msg::kButtonGetCheck, 0, 0) == host::kChecked;
    }
    // Pumping until idle lets the work the click posted finish, so callers can check results
    // straight away. A failed assertion leaves only this helper, not the test that called it.
    static void Press(host::Dialog& dialog, int id)
    {
        ASSERT_TRUE(
            dialog.ApplyAction(host::UiAction{.controlId = id, .verb = host::UiVerb::Click}));
        host::PumpUntilIdle();
    }
    // The texts queued for the drawing, in order, without taking them.
    std::vector<std::wstring> Sent()
    {
        std::vector<std::wstring> texts;
        for (const auto& pending : m_doc->PendingStrings())
            texts.push_back(pending.text);
        return texts;
    }
    static int WindowHeight(const host::Dialog& dialog)
    {
        const host::RectPx r = dialog.Handle().ScreenRect();
        return r.bottom - r.top;
    }
    // This is what the title bar and borders add around the client area. Adding it to a client
    // height gives a window height that does not depend on how thick the frame is.
    static int FrameHeight(const host::Dialog& dialog)
    {
        const host::RectPx client = dialog.Handle().ClientRect();
        return WindowHeight(dialog) - (client.bottom - client.top);
    }
};

TEST_F(HideToolDialogsTest, TheToolShowsNoButtonForMarkTypeFourAndWritesItsKeysWhenMade)
{
    ASSERT_TRUE(WriteHideChoice(kHideMarkChoice, L"4"));
    // The key is set to "1" beforehand so that the "0" read after creation shows that making the
    // tool overwrote it.
    ASSERT_TRUE(WriteHideChoice(kHideSelectChoice, L"1"));
    CHideNewDlg* tool = CreateHideToolWindow();
    ASSERT_NE(tool, nullptr);
    EXPECT_EQ(HideToolWindow(), tool);
    EXPECT_EQ(tool->markType, 4) << "kept although no button shows it";
    // Type 4 has no button, so the first one is shown checked while markType keeps 4. The buttons
    // therefore cannot be read back as the mark type without losing it.
    EXPECT_TRUE(Checked(*tool, tool_ids::kMarkRadios[0]));
    for (int type = 1; type < 4; ++type)
        EXPECT_FALSE(Checked(*tool, tool_ids::kMarkRadios[type])) << type;
    EXPECT_EQ(ReadHideChoice(kHideSelectChoice), L"0");
    EXPECT_EQ(ReadHideChoice(kHideAreaChoice), L"0");
    EXPECT_EQ(host::Send(tool->Handle(), tool_ids::kToolQueryMessage, 0, 0), 1);

    // Collapsed it ends 5 pixels below the separator, expanded 90; the toggle flips the arrow.
    const int separatorBottom = tool->Item(tool_ids::kSeparator).PlacedRect().bottom;
    EXPECT_EQ(WindowHeight(*tool), FrameHeight(*tool) + separatorBottom + 5);
    EXPECT_EQ(tool->Item(tool_ids::kLowerPartToggle).Text(), L"↓");
    Press(*tool, tool_ids::kLowerPartToggle);
    EXPECT_TRUE(tool->expanded);
    EXPECT_EQ(WindowHeight(*tool), FrameHeight(*tool) + separatorBottom + 90);
    EXPECT_EQ(tool->Item(tool_ids::kLowerPartToggle).Text(), L"↑");
    const host::RectPx group = tool->Item(tool_ids::kWriteMarksButton).PlacedRect();
    EXPECT_LE(group.bottom, separatorBottom + 90) << "the break-mark buttons fit the lower part";
    Press(*tool, tool_ids::kLowerPartToggle);
    EXPECT_EQ(WindowHeight(*tool), FrameHeight(*tool) + separatorBottom + 5);

    // Made at the top-left corner of the drawing's view.
    host::View* view = host::MainFrame().ActiveView();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(tool->Handle().ScreenRect().left, view->Handle().ScreenRect().left);
    EXPECT_EQ(tool->Handle().ScreenRect().top, view->Handle().ScreenRect().top);

    // 詳細設定 cancels what runs, opens the newer detail dialog and takes its target picking.
    m_doc->PendingStrings().clear();
    // The answers are queued before the press that opens the dialog and are addressed to it by its
    // template id: tick target picking, then OK. By the time Press returns, the dialog has to be
    // finished, because its results are checked next.
    host::InputQueue::Get().Push(host::UiAction{.windowId = hide_detail_new::kTemplateId,
                                                .controlId = hide_detail_new::kSelectTargetsCheck,
                                                .verb = host::UiVerb::Check, .value = 1});
    host::InputQueue::Get().Push(host::UiAction{.windowId = hide_detail_new::kTemplateId,
                                                .controlId = host::kIdOk,
                                                .verb = host::UiVerb::Click});
    Press(*tool, tool_ids::kDetailButton);
    // The choice was "0" after creation, so the 1 here and in the key below both come from the
    // dialog's tick box.
    EXPECT_EQ(tool->selectTargets, 1);
    EXPECT_EQ(ReadHideChoice(kHideSelectChoice), L"1");
    EXPECT_EQ(Sent(), std::vector<std::wstring>{L"CANCELCMD "});

    // A mark button writes its type at once.
    Press(*tool, tool_ids::kMarkRadios[2]);
    EXPECT_EQ(tool->markType, 2);
    EXPECT_EQ(ReadHideChoice(kHideMarkChoice), L"2");
    EXPECT_EQ(HideConfig().currentMarkType, 2);
}

TEST_F(HideToolDialogsTest, ACodeButtonCancelsOnceOrTwiceAfterTheRevivalKeywordThenSendsItsCommand)
{
    CHideNewDlg* tool = CreateHideToolWindow();
    ASSERT_NE(tool, nullptr);
    struct Case {
        int button;
        bool secondCancel;
        std::vector<std::wstring> sent;
        // This value is used twice: as the tool's select flag before the press and as the expected
        // setting after it. The setting is reset to 0 in between, so the 1 in the 領域 row proves
        // that the flag was copied.
        int rectangleSelect;
    };
    const Case cases[] = {
        {tool_ids::kHideNowButton, false, {L"CANCELCMD ", L"KX_ROOT_HIDE "}, 0},
        {tool_ids::kSwapButton, true, {L"CANCELCMD ", L"CANCELCMD ", L"KX_HIDE_CHANGE "}, 0},
        {tool_ids::kTwoPointsButton, false, {L"CANCELCMD ", L"KX_HIDE_TWOPOINTS "}, 0},
        {tool_ids::kRevivalButton, false, {L"CANCELCMD ", L"KX_NEWHIDE_REVIVAL "}, 0},
        {tool_ids::kWriteMarksButton, false, {L"CANCELCMD ", L"KX_BREAK_MARKCOM "}, 0},
        {tool_ids::kDeleteMarksButton, false, {L"CANCELCMD ", L"KX_DEL_BREAKMARK "}, 0},
        {tool_ids::kUpDownButton, false, {L"CANCELCMD ", L"KX_HIDE_UPDOWN "}, 0},
        // 領域 with AREA "0" (written when the tool was made): the two-corner rectangle, picking
        // by the tool's select flag.
        {tool_ids::kAreaButton, false, {L"CANCELCMD ", L"KX_HIDE_SQUARE "}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sent.back());
        m_doc->PendingStrings().clear();
        tool->secondCancel = c.secondCancel;
        tool->selectTargets = c.rectangleSelect;
        HideConfig().rectangleSelect = 0;
        Press(*tool, c.button);
        EXPECT_EQ(Sent(), c.sent);
        // The press uses the flag up, so the next button sends a single cancel again, and no code
        // stays pending once its command has been sent.
        EXPECT_FALSE(tool->secondCancel);
        EXPECT_EQ(tool->pendingCode, 0);
        EXPECT_EQ(HideConfig().rectangleSelect, c.rectangleSelect);
    }
    // With AREA other than "0" 領域 draws the three-point rectangle.
    ASSERT_TRUE(WriteHideChoice(kHideAreaChoice, L"1"));
    m_doc->PendingStrings().clear();
    Press(*tool, tool_ids::kAreaButton);
    EXPECT_EQ(Sent(), (std::vector<std::wstring>{L"CANCELCMD ", L"KX_HIDE_SQUARE2 "}));
}

TEST_F(HideToolDialogsTest, TheRevivalKeywordAsksTheToolForASecondCancel)
{
    // The callback gets only the drag data and finds the tool by itself, so it also has to work
    // when no tool window exists. The return value depends on the keyword, not on the tool: 0 for
    // "K" both times, 1 for "X".
    dragdata drag;
    drag.optionKeyword = L"K";
    EXPECT_EQ(ReviveKeywordCallback(&drag), 0) << "without a tool nothing is asked of one";
    CHideNewDlg* tool = CreateHideToolWindow();
    ASSERT_NE(tool, nullptr);
    drag.optionKeyword = L"X";
    EXPECT_EQ(ReviveKeywordCallback(&drag), 1);
    EXPECT_FALSE(tool->secondCancel) << "another keyword leaves the flag";
    drag.optionKeyword = L"K";
    EXPECT_EQ(ReviveKeywordCallback(&drag), 0);
    // The callback only sets the flag. The extra cancel is sent later, when a code button of the
    // tool is pressed.
    EXPECT_TRUE(tool->secondCancel);
}

class HidePlaceDialogTest : public HideToolDialogsTest {
protected:
    // Reads one column from top to bottom, so a single comparison checks the number of rows, their
    // texts and their order.
    static std::vector<std::wstring> Column(const host::ListView& list, int column)
    {
        std::vector<std::wstring> texts;
        for (int row = 0; row < list.Count(); ++row)
            texts.push_back(list.ItemText(row, column));
        return texts;
    }
};

TEST_F(HidePlaceDialogTest, TheSelectedPlaceMovesWithItsNeighbourAndOnlyOneRowMoves)
{
    CHidePlaceDlg dialog({L"天井", L"床下", L"壁"}, &host::MainFrame());
    ASSERT_TRUE(dialog.CreateModeless(&host::MainFrame()));
    ASSERT_NE(dialog.List(), nullptr);
    host::ListView& list = *dialog.List();
    // Column 0 holds fixed row numbers and column 1 the places. A move changes only column 1, so
    // the numbers must read the same after every step.
    EXPECT_EQ(Column(list, 0), (std::vector<std::wstring>{L"1：", L"2：", L"3："}));
    const unsigned both = host::kListStateSelected | host::kListStateFocused;
    struct Step {
        int select;  // the row selected before the button; -1 two rows
        int button;
        std::vector<std::wstring> places;
        int selectedAfter;
    };
    // The steps build on each other: each starts from the order the one before left. 壁 moves from
    // row 2 to row 1 and then to row 0, where a further move up changes nothing. Inserting or
    // reordering steps changes the expected lists after them.
    const Step steps[] = {
        {2, hide_place::kUpButton, {L"天井", L"壁", L"床下"}, 1},
        {1, hide_place::kUpButton, {L"壁", L"天井", L"床下"}, 0},
        {0, hide_place::kUpButton, {L"壁", L"天井", L"床下"}, 0},   // the first row stays
        {2, hide_place::kDownButton, {L"壁", L"天井", L"床下"}, 2},  // the last row stays
        {0, hide_place::kDownButton, {L"天井", L"壁", L"床下"}, 1},
        {-1, hide_place::kDownButton, {L"天井", L"壁", L"床下"}, -1},  // two rows: a warning
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.select);
        // Without clearing, a warning from an earlier step would be counted for this one.
        host::Transcript::Get().Clear();
        // Row -1 addresses all rows. The selection left by the previous step has to go first, or
        // selecting another row would leave two selected and bring up the warning.
        ASSERT_TRUE(list.SetItemState(-1, 0, both));
        if (step.select >= 0)
            ASSERT_TRUE(list.SetItemState(step.select, both, both));
        else {
            ASSERT_TRUE(list.SetItemState(0, host::kListStateSelected, host::kListStateSelected));
            ASSERT_TRUE(list.SetItemState(1, host::kListStateSelected, host::kListStateSelected));
        }
        Press(dialog, step.button);
        EXPECT_EQ(dialog.Places(), step.places);
        EXPECT_EQ(Column(list, 1), step.places) << "the place column follows";
        EXPECT_EQ(Column(list, 0), (std::vector<std::wstring>{L"1：", L"2：", L"3："}));
        // The selection has to follow the moved place, and the count of 1 shows that the row it
        // left is no longer selected. The step with two rows has no single row to check.
        if (step.selectedAfter >= 0) {
            EXPECT_EQ(list.GetNextItem(-1, host::kListNextSelected), step.selectedAfter);
            EXPECT_EQ(list.SelectedCount(), 1);
        }
        const bool warned = host::Transcript::Get().Text().find(hide_place::kOneRowOnly) !=
                            std::wstring::npos;
        // The warning belongs to the two-row step alone; a move refused at the first or last row
        // is silent.
        EXPECT_EQ(warned, step.select < 0);
    }
}

TEST_F(HideToolDialogsTest, RulesShowAsPriorityBoxesWithADirectionAndComeBackFromThem)
{
    namespace rules = tarvo::hide_detail_new;
    struct Case {
        // priorityCondition is the stored value that the priority box stands for: 0 where the box
        // means height, 3 where it means laying place.
        int condition, second, priorityCondition;
        rules::ShownHideRule shown;
        std::array<int, 2> taken;
    };
    // If the condition equals the priority value, the box is ticked and the second value gives the
    // direction. Otherwise the box is clear and the condition itself gives it: 1 along, anything
    // else across. So {2, 1} with priority 0 shows as {0, 1} and is taken back as {2, 0}.
    const Case cases[] = {
        {0, 0, 0, {1, 0}, {0, 0}},  // pipe by height, then along
        {0, 1, 0, {1, 1}, {0, 1}},  // by height, then across
        {1, 0, 0, {0, 0}, {1, 0}},  // along
        {2, 1, 0, {0, 1}, {2, 0}},  // across; the second condition is dropped
        {3, 1, 3, {1, 1}, {3, 1}},  // wiring by laying place, then across
        {0, 0, 3, {0, 1}, {2, 0}},  // wiring 0: shown across without laying place, stored 2
        {1, 1, 3, {0, 0}, {1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.condition) + "," + std::to_string(c.second));
        const rules::ShownHideRule shown =
            rules::ShowHideRule(c.condition, c.second, c.priorityCondition);
        EXPECT_EQ(shown.priority, c.shown.priority);
        EXPECT_EQ(shown.across, c.shown.across);
        // The way back starts from what was shown, not from the stored pair, so a rule can change
        // without the user touching it: wiring 0 comes back as 2.
        EXPECT_EQ(rules::TakeHideRule(shown, c.priorityCondition), c.taken);
    }
}

TEST_F(HideToolDialogsTest, TheNewerDetailDialogStoresWiringZeroAsAcrossAndWritesTheToolsChoices)
{
    namespace ids = tarvo::hide_detail_new;
    // The order is pipe, duct, wiring, then the second values of pipe and duct. {0, 1, 0, 1, 0}
    // therefore means pipe by height then across, duct along, and wiring 0.
    HideConfig().hideConditions = {0, 1, 0, 1, 0};
    HideConfig().hideWiringFallback = 0;
    HideConfig().wiringHideTable = {L"天井", L"床下"};
    ASSERT_TRUE(WriteHideChoice(kHideAreaChoice, L"0"));
    ASSERT_TRUE(WriteHideChoice(kHideSelectChoice, L"0"));
    using Value = std::variant<std::monostate, int, std::wstring>;
    // The value defaults to an empty variant, which suits clicks; the ticks pass 1.
    auto queue = [](int id, host::UiVerb verb, Value value = {}) {
        host::InputQueue::Get().Push(host::UiAction{.windowId = ids::kTemplateId,
                                                    .controlId = id,
                                                    .verb = verb,
                                                    .value = std::move(value)});
    };
    // 3点指示 and 隠線対象指定 chosen, the duct's rule turned into 高さ優先 + 横隠線; OK.
    queue(ids::kAreaRadios[1], host::UiVerb::Check, 1);
    queue(ids::kSelectTargetsCheck, host::UiVerb::Check, 1);
    queue(ids::kDuctHeightFirstCheck, host::UiVerb::Check, 1);
    queue(ids::kDuctRadios[1], host::UiVerb::Check, 1);
    // OK has to be queued last, since it ends the dialog and makes the run return true. Everything
    // meant to be stored must be in the queue before it.
    queue(host::kIdOk, host::UiVerb::Click);
    ASSERT_TRUE(RunHideMngNewDlg());
    // Traced by position: pipe keeps 0 with second value 1, duct goes from 1 to 0 with second
    // value 1, and wiring goes from 0 to 2 although no queued action touched it.
    EXPECT_EQ(HideConfig().hideConditions, (std::array<int, 5>{0, 0, 2, 1, 1}))
        << "pipe kept, duct by height then across, wiring 0 stored as across";
    EXPECT_EQ(HideConfig().hideWiringFallback, 0);
    EXPECT_EQ(ReadHideChoice(kHideAreaChoice), L"1");
    EXPECT_EQ(ReadHideChoice(kHideSelectChoice), L"1");
    EXPECT_EQ(HideConfig().wiringHideTable, (host::StringList{L"天井", L"床下"}));

    // Cancel changes nothing.
    queue(ids::kAreaRadios[0], host::UiVerb::Check, 1);
    queue(host::kIdCancel, host::UiVerb::Click);
    // The queued radio would have stored "0" for the area had it been taken. The false result
    // tells the caller that the dialog was cancelled, and the key still reads "1".
    EXPECT_FALSE(RunHideMngNewDlg());
    EXPECT_EQ(ReadHideChoice(kHideAreaChoice), L"1");
    EXPECT_EQ(HideConfig().hideConditions, (std::array<int, 5>{0, 0, 2, 1, 1}));
}

TEST_F(HideToolDialogsTest, TheExtendedConditionsMoveThePipeAndDuctRowsIntoTheWiringColumns)
{
    namespace ids = tarvo::hide_detail;
    CHideMngDlg plain(&host::MainFrame());
    ASSERT_TRUE(plain.CreateModeless(&host::MainFrame()));
    CHideMngDlg extended(&host::MainFrame());
    // The members are set before the window is created, because the moved rows and the enabled
    // boxes are expected to be in place as soon as creation returns.
    extended.m_extended = true;
    // Pipe 0 chooses 高さ and duct 1 does not, so one dialog shows both the enabled and the disabled
    // state of the second box.
    extended.m_pipeCondition = 0;
    extended.m_ductCondition = 1;
    ASSERT_TRUE(extended.CreateModeless(&host::MainFrame()));
    const auto at = [](const host::Dialog& d, int id) { return d.Item(id).PlacedRect(); };
    EXPECT_FALSE(plain.Item(ids::kPipeSecondCheck).IsVisible());
    const std::pair<const int*, int> groups[] = {{ids::kPipeRadios, ids::kPipeSecondCheck},
                                                 {ids::kDuctRadios, ids::kDuctSecondCheck}};
    for (const auto& [radios, second] : groups) {
        SCOPED_TRACE(second);
        EXPECT_NE(at(plain, radios[0]).left, at(plain, ids::kWiringRadios[0]).left)
            << "the plain layout has columns of its own";
        // The three buttons of the row take the wiring columns 0, 2 and 3. Column 1 stays free for
        // the row's second-condition box, which starts 16 pixels to the left of it.
        EXPECT_EQ(at(extended, radios[0]).left, at(extended, ids::kWiringRadios[0]).left);
        EXPECT_EQ(at(extended, radios[1]).left, at(extended, ids::kWiringRadios[2]).left);
        EXPECT_EQ(at(extended, radios[2]).left, at(extended, ids::kWiringRadios[3]).left);
        EXPECT_EQ(at(extended, radios[0]).top, at(plain, radios[0]).top) << "rows stay";
        // The plain dialog keeps this box hidden, but its placed rectangle still serves as the
        // base: the extended one sits 3 higher and is 30 wider and 8 taller.
        const host::RectPx was = at(plain, second), box = at(extended, second);
        EXPECT_EQ(box.left, at(extended, ids::kWiringRadios[1]).left - 16);
        EXPECT_EQ(box.top, was.top - 3);
        EXPECT_EQ(box.right - box.left, was.right - was.left + 30);
        EXPECT_EQ(box.bottom - box.top, was.bottom - was.top + 8);
        EXPECT_TRUE(extended.Item(second).IsVisible());
        EXPECT_LE(box.right, at(extended, radios[1]).left) << "the box ends before the 縦 button";
        // Together with the check above, this keeps the widened box clear of both neighbours. A
        // change to the 16 or the 30 can break either one.
        EXPECT_GE(box.left, at(extended, radios[0]).right) << "and begins after 高さ";
    }
    // Each box is enabled only while its row's 高さ is chosen.
    EXPECT_TRUE(extended.Item(ids::kPipeSecondCheck).IsEnabled());
    EXPECT_FALSE(extended.Item(ids::kDuctSecondCheck).IsEnabled());
    (void)plain.Handle().Destroy();
    (void)extended.Handle().Destroy();
}

TEST_F(HideToolDialogsTest, AnOwnerDrawnEntryCarriesItsIconAndNoIconAddsNothing)
{
    CIconComboBox box;
    ASSERT_TRUE(box.Create(host::style::kChild | host::style::kComboDropList, {0, 0, 200, 120},
                           host::MainFrame().Handle(), 4711, {180, 14}));
    // Without an icon the call returns -1 and the text is not added either, so the count stays 0.
    EXPECT_EQ(OwnerDrawCombo_AddItem(box, host::kNoIcon, L"none"), -1);
    EXPECT_EQ(box.Count(), 0);
    // The preview is drawn at 180 by 14, the same size the combo box was created with. The test
    // made the icon and destroys it itself, after the box that refers to it.
    const host::IconHandle icon =
        host::CreateIconFromImage(hide_detail::LinetypePreview(L"A,2.5,-1.25", 180, 14));
    EXPECT_EQ(OwnerDrawCombo_AddItem(box, icon, L"HIDDEN2"), 0);
    // The text may be left out, and two entries may share one icon. The return value is the new
    // entry's index, 0 and then 1.
    EXPECT_EQ(OwnerDrawCombo_AddItem(box, icon), 1);
    EXPECT_EQ(box.Count(), 2);
    // The entry's item data is the icon handle itself, so code that stores something else there
    // would lose the picture.
    EXPECT_EQ(box.ItemData(0), static_cast<host::LParam>(icon));
    (void)box.Handle().Destroy();
    (void)host::DestroyIcon(icon);
}

TEST_F(HideToolDialogsTest, TheLinetypeComboPaintsTheChosenPatternsDashes)
{
    // The wanted pattern is the second in the file, so its dashes can appear only if the name was
    // really matched and the first entry not simply taken.
    WriteBytes(SystemDir() / "KxHide.lin",
               "*DOT\r\nA,0.1,-0.1\r\n*HIDDEN2,__ __\r\nA,2.5,-1.25\r\n");
    CHideMngDlg dialog(&host::MainFrame());
    dialog.m_erase = 0;
    dialog.m_linetype = L"hidden2,__ __";  // chosen without case
    ASSERT_TRUE(dialog.CreateModeless(&host::MainFrame()));
    const auto picture = host::RenderWindow(dialog.Item(hide_detail::kLinetypeCombo));
    ASSERT_TRUE(picture);
    const host::Bitmap pixels = picture->RenderToBitmap();
    // A pixel counts as ink only if all three channels are below 64, which leaves out light
    // backgrounds and grey edges.
    const auto ink = [&](int x, int y) {
        const host::Rgba c = pixels.At(x, y);
        return c.r < 64 && c.g < 64 && c.b < 64;
    };
    // The row broken into the most ink runs is the pattern's middle line (the frame's rows are
    // one run each): dashes of 12 pixels (2.5 units) with gaps of 6 (1.25 units).
    std::vector<std::pair<int, int>> runs;  // [from, to)
    // Each row is cut into half-open runs: ink at x 3, 4 and 5 gives [3, 6), and a pixel extends
    // the last run only if that run ends exactly at x. The length is then simply second minus
    // first.
    for (int y = 0; y < pixels.Height(); ++y) {
        std::vector<std::pair<int, int>> row;
        for (int x = 0; x < pixels.Width(); ++x)
            if (ink(x, y)) {
                if (!row.empty() && row.back().second == x)
                    row.back().second = x + 1;
                else
                    row.emplace_back(x, x + 1);
            }
        // Only a row with more runs replaces the one kept, so among equal rows the topmost wins.
        if (row.size() > runs.size())
            runs = row;
    }
    // The drop-down button's arrow at the right end (within its last 20 pixels) is no dash.
    const int field = pixels.Width() - 20;
    std::erase_if(runs, [&](const std::pair<int, int>& r) { return r.second > field; });
    // At least four runs are needed for the loop below to check anything: with four, only i = 1 is
    // visited. Stopping here also keeps the unsigned size() - 1 from wrapping when there are no
    // runs.
    ASSERT_GE(runs.size(), 4u) << "several dashes";
    for (std::size_t i = 1; i + 1 < runs.size() - 1; ++i) {  // whole dashes, not the clipped ends
        SCOPED_TRACE(i);
        // Both numbers follow from one scale of 4.8 pixels per unit: 2.5 units make 12 pixels and
        // 1.25 make 6, so the pattern repeats every 18 pixels.
        EXPECT_EQ(runs[i].second - runs[i].first, 12);
        EXPECT_EQ(runs[i + 1].first - runs[i].second, 6);
    }
    (void)dialog.Handle().Destroy();
}

}  // namespace
}  // namespace tarvo::testing
