// The stairs dialog 階段作図 as the user meets it: the steel it opens with, kind changes taking
// their first member at once and kept through Cancel, the web side and the handrail switch, the
// grid's eight rows, 配置's checks of the rows with their messages, the numbers stored and the
// focus, Enter doing nothing, and the illustration in its frame with the dialog's picture.
#include "AddIn/3DDeck/dialog/stairs_dialog.h"

#include "AddIn/3DDeck/dialog/stairs_dialog_template.h"
#include "AddIn/3DDeck/dialog/stairs_rows.h"
#include "AddIn/3DDeck/dialog/stairs_sketch.h"
#include "AddIn/3DDeck/settings/stage_catalogues.h"
#include "AddIn/3DDeck/settings/stage_settings.h"
#include "AddIn/Steel3D/tests/steel_test_support.h"
#include "kxcomn/ui/grid/steel_grid_revision.h"

#include "host/base/modules.h"
#include "host/base/resources.h"
#include "host/ui/button.h"
#include "host/ui/canvas.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_messages.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/module_bitmaps.h"
#include "host/ui/pump.h"
#include "host/ui/system_colors.h"
#include "host/ui/template_fit.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>

namespace {

namespace stids = deck::stairs_ids;
namespace fs = std::filesystem;
using deck::Stage;

// Fixture shared by the dialog's tests. The stage settings, catalogues, transcript and input queue
// are reached through global accessors, so they are put into a known state around each test and
// nothing one test leaves behind decides the next.
class StairsDialogTest : public steel3d::test::SteelTest {
protected:
    void SetUp() override
    {
        SteelTest::SetUp();
        deck::ResetStageSettings();
        deck::ResetStageCatalogues();
        deck::StageCatalogues& lists = deck::StageCatalogueLists();
        lists.channelNames = {L"C-100x50x5x7.5", L"C-125x65x6x8", L"C-150x75x6.5x10"};
        lists.flatBarNames = {L"FB50x6", L"FB75x9", L"FB100x9"};
        lists.rodNames = {L"RBφ16", L"RBφ19"};
        // C-150x75x6.5x10 and FB75x9 have no style, ONLYSTYLE no catalogue entry.
        steel3d::Steel3D_State().memberStyles = {L"FB100x9", L"C-125x65x6x8", L"ONLYSTYLE",
                                                 L"RBφ19",   L"FB50x6",       L"C-100x50x5x7.5",
                                                 L"RBφ16"};
        // Has to follow ResetStageSettings: the rows are part of the stage settings, and a later
        // reset would drop these texts.
        FillGoodRows();
        deck::RegisterStairsSketch(host::ThisModule());
        m_resources.emplace(host::ThisModule());
        // A message box or an input left over from before would otherwise be counted as this
        // test's own.
        host::Transcript::Get().Clear();
        host::InputQueue::Get().Clear();
    }
    void TearDown() override
    {
        // Released by hand because gtest destroys the fixture's members after TearDown, when the
        // base fixture has already been taken down.
        m_resources.reset();
        host::InputQueue::Get().Clear();
        deck::ResetStageSettings();
        deck::ResetStageCatalogues();
        SteelTest::TearDown();
    }
    // The defaults' eight values, every one of which 配置 takes.
    static void FillGoodRows()
    {
        // In the grid's row order: index 1 is the length 2500.0, index 3 the riser 200.0 and index
        // 7 the two handrail posts.
        const std::array<const wchar_t*, 8> texts = {L"700.0", L"2500.0", L"800.0", L"200.0",
                                                     L"4.5",   L"1150.0", L"575.0", L"2"};
        // Each row is emptied before it gets its text, so its number starts at 0 and a test can
        // see whether 配置 has read the row.
        for (int row = 0; row < 8; ++row) {
            *deck::StairRowValue(row) = {};
            deck::StairRowValue(row)->text = texts[static_cast<std::size_t>(row)];
        }
    }
    static host::StringList Items(const host::ComboBox& combo)
    {
        host::StringList items;
        for (int i = 0; i < combo.Count(); ++i)
            items.push_back(combo.ItemText(i));
        return items;
    }
    // A combo without a selection gives "(none)", so a failed comparison says so and the helper
    // does not ask for the text of item -1.
    static std::wstring Selected(const host::ComboBox& combo)
    {
        return combo.Selection() < 0 ? L"(none)" : combo.ItemText(combo.Selection());
    }
    // Applies one action straight to an open dialog, without the input queue that the RunModal
    // tests fill. A click needs no value; Select takes the item's index and Check takes 0 or 1.
    static bool Act(deck::CStepsDlg& dialog, int id, host::UiVerb verb,
                    std::variant<std::monostate, int, std::wstring> value = {})
    {
        return dialog.ApplyAction(host::UiAction{
            .windowId = stids::kResource, .controlId = id, .verb = verb, .value = value});
    }
    // Asks the button itself by message, so the tests see the mark on the control and not the
    // setting behind it.
    static bool Checked(deck::CStepsDlg& dialog, int id)
    {
        return host::Send(dialog.Item(id), host::msg::kButtonGetCheck, 0, 0) == host::kChecked;
    }
    // An optional, so that SetUp can start the module's scope and TearDown can end it at a chosen
    // moment.
    std::optional<host::ScopedResourceModule> m_resources;
};

// Opens the dialog once per case and compares three things for each steel: the kind shown, the
// member shown and the member left in the settings. The last two can differ, which is why the
// table has a column for each.
TEST_F(StairsDialogTest, TheSteelItOpensWithFollowsTheStoredKindsAndMembers)
{
    struct Case {
        const char* what;
        int stairKind;
        const wchar_t* stairMember;
        int railKind;
        const wchar_t* railMember;
        const wchar_t* stairKindShown;
        const wchar_t* stairMemberShown;
        // The stored member once the dialog is open. It differs from the shown one when the stored
        // name is not in the list: C-150x75x6.5x10 stays stored while the combo shows
        // C-100x50x5x7.5.
        const wchar_t* stairMemberAfter;
        const wchar_t* railKindShown;
        const wchar_t* railMemberShown;
        const wchar_t* railMemberAfter;
        // True for the channel and false for the flat bar; both web side buttons follow it
        // together.
        bool webEnabled;
    };
    // The kind lists have two entries, so 2 lies one past the end and -1 before the start; both
    // fall back to entry 0. The kind then decides which members are listed, so the expected member
    // in each case belongs to the kind shown, not to the number stored.
    const Case cases[] = {
        {"kinds 2 and -1 open as the first kind, empty members take the first member", 2, L"", -1,
         L"", L"Ｃ形鋼", L"C-100x50x5x7.5", L"C-100x50x5x7.5", L"平鋼", L"FB50x6", L"FB50x6", true},
        {"stored members in the lists are selected", 1, L"FB100x9", 1, L"RBφ19", L"平鋼",
         L"FB100x9", L"FB100x9", L"丸鋼", L"RBφ19", L"RBφ19", false},
        {"a stored member not in the list shows the first and stays", 0, L"C-150x75x6.5x10", 0,
         L"FB75x9", L"Ｃ形鋼", L"C-100x50x5x7.5", L"C-150x75x6.5x10", L"平鋼", L"FB50x6", L"FB75x9",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A reference to the live settings, so the checks below read what opening the dialog wrote
        // and not what the case put in.
        deck::StageSettings& s = Stage();
        s.stairKind = c.stairKind;
        s.stairMember = c.stairMember;
        s.stairRailKind = c.railKind;
        s.stairRailMember = c.railMember;
        // Made after the settings are written, because the case is about what opening does with
        // them, and made inside the loop so that each case gets a fresh dialog.
        deck::CStepsDlg dialog;
        ASSERT_TRUE(dialog.CreateModeless());
        EXPECT_EQ(Items(dialog.Combo(stids::kStairKind)), (host::StringList{L"Ｃ形鋼", L"平鋼"}));
        EXPECT_EQ(Items(dialog.Combo(stids::kRailKind)), (host::StringList{L"平鋼", L"丸鋼"}));
        EXPECT_EQ(Selected(dialog.Combo(stids::kStairKind)), c.stairKindShown);
        // The case sets the kind's number but not its name, so a matching name must have been
        // written by the dialog.
        EXPECT_EQ(s.stairKindName, c.stairKindShown);
        EXPECT_EQ(Selected(dialog.Combo(stids::kStairMember)), c.stairMemberShown);
        EXPECT_EQ(s.stairMember, c.stairMemberAfter);
        EXPECT_EQ(Selected(dialog.Combo(stids::kRailKind)), c.railKindShown);
        EXPECT_EQ(s.stairRailKindName, c.railKindShown);
        EXPECT_EQ(Selected(dialog.Combo(stids::kRailMember)), c.railMemberShown);
        EXPECT_EQ(s.stairRailMember, c.railMemberAfter);
        EXPECT_EQ(dialog.Item(stids::kWebOutside).IsEnabled(), c.webEnabled);
        EXPECT_EQ(dialog.Item(stids::kWebInside).IsEnabled(), c.webEnabled);
    }
}

// A member is listed when it is both in the catalogue and among the styles. FB75x9 lacks a style
// and drops out from between its neighbours; FB50x6 comes before FB100x9 although the styles name
// FB100x9 first.
TEST_F(StairsDialogTest, TheMembersAreTheCatalogueEntriesWithStylesInCatalogueOrder)
{
    deck::CStepsDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_EQ(Items(dialog.Combo(stids::kStairMember)),
              (host::StringList{L"C-100x50x5x7.5", L"C-125x65x6x8"}));
    EXPECT_EQ(Items(dialog.Combo(stids::kRailMember)), (host::StringList{L"FB50x6", L"FB100x9"}));
    host::ComboBox& members = dialog.Combo(stids::kRailMember);
    // Filling replaces what the combo held: the flat bars are gone, and the rods stand in
    // catalogue order although the styles name RBφ19 before RBφ16.
    deck::FillStairMembers(members, L"丸鋼");
    EXPECT_EQ(Items(members), (host::StringList{L"RBφ16", L"RBφ19"}));
    // A kind outside the stairs' own leaves the combo empty, so the rods of the call before must
    // not remain.
    deck::FillStairMembers(members, L"パイプ");
    EXPECT_TRUE(Items(members).empty()) << "only the stairs' kinds have members";
}

TEST_F(StairsDialogTest, AKindChangeTakesTheFirstMemberAtOnceAndCancelKeepsIt)
{
    // Both stored members are second in their lists, so a first member found afterwards can only
    // come from the kind change.
    Stage().stairMember = L"C-125x65x6x8";
    Stage().stairRailMember = L"FB100x9";
    // The inputs are queued before RunModal, which takes them in order while it runs. Cancel has
    // to be last, since it ends the dialog.
    host::InputQueue& inputs = host::InputQueue::Get();
    inputs.Push(host::UiAction{.windowId = stids::kResource,
                               .controlId = stids::kStairKind,
                               .verb = host::UiVerb::Select,
                               .value = 1});
    inputs.Push(host::UiAction{.windowId = stids::kResource,
                               .controlId = stids::kRailKind,
                               .verb = host::UiVerb::Select,
                               .value = 1});
    // Index 1 counts in the list as refilled by the kind change before it: the rods are RBφ16 and
    // RBφ19, so this picks RBφ19. In the old flat bar list the same index would have been FB100x9.
    inputs.Push(host::UiAction{.windowId = stids::kResource,
                               .controlId = stids::kRailMember,
                               .verb = host::UiVerb::Select,
                               .value = 1});
    inputs.Push(host::UiAction{.windowId = stids::kResource, .controlId = host::kIdCancel});
    deck::CStepsDlg dialog;
    EXPECT_EQ(dialog.RunModal(), host::kIdCancel);
    // Nothing left over means that the three selections were taken before Cancel closed the
    // dialog, so the settings below reflect all of them.
    EXPECT_TRUE(inputs.Unconsumed().empty());
    const deck::StageSettings& s = Stage();
    EXPECT_EQ(s.stairKind, 1);
    EXPECT_EQ(s.stairKindName, L"平鋼");
    EXPECT_EQ(s.stairMember, L"FB50x6") << "the first flat bar, taken at the kind change";
    EXPECT_EQ(s.stairRailKind, 1);
    EXPECT_EQ(s.stairRailKindName, L"丸鋼");
    EXPECT_EQ(s.stairRailMember, L"RBφ19") << "the member picked after the kind change";
}

TEST_F(StairsDialogTest, FlatBarDisablesTheWebSideKeepingItsMarkAndPlaceCopiesIt)
{
    // Direction 2 is the inside and 1 the outside, as the two marks below and the click after them
    // show.
    Stage().stairDirection = 2;
    deck::CStepsDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_TRUE(Checked(dialog, stids::kWebInside));
    EXPECT_FALSE(Checked(dialog, stids::kWebOutside));
    ASSERT_TRUE(Act(dialog, stids::kWebOutside, host::UiVerb::Click));
    EXPECT_EQ(Stage().stairDirection, 1) << "a web side click reaches the settings at once";
    // Index 1 is the flat bar, which has no web side to choose: both buttons are disabled, but
    // neither the mark nor the stored direction is touched.
    ASSERT_TRUE(Act(dialog, stids::kStairKind, host::UiVerb::Select, 1));
    EXPECT_FALSE(dialog.Item(stids::kWebOutside).IsEnabled());
    EXPECT_FALSE(dialog.Item(stids::kWebInside).IsEnabled());
    EXPECT_TRUE(Checked(dialog, stids::kWebOutside)) << "the mark stays";
    EXPECT_EQ(Stage().stairDirection, 1);
    Stage().stairDirection = 2;  // changed behind the dialog: 配置 copies the web side back
    ASSERT_TRUE(Act(dialog, stids::kPlace, host::UiVerb::Click));
    // No message box means that the fixture's rows all passed, so 配置 went on to store the web
    // side.
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    EXPECT_EQ(Stage().stairDirection, 1);
}

TEST_F(StairsDialogTest, AStoredWebSideOtherThanTwoShowsOutsideAndPlaceStoresOne)
{
    // One value on each side of the valid pair and the plain outside. All three show the outside
    // and are stored as 1, so 7 does not survive 配置.
    for (const int stored : {0, 1, 7}) {
        SCOPED_TRACE(stored);
        Stage().stairDirection = stored;
        deck::CStepsDlg dialog;
        ASSERT_TRUE(dialog.CreateModeless());
        EXPECT_TRUE(Checked(dialog, stids::kWebOutside));
        EXPECT_FALSE(Checked(dialog, stids::kWebInside));
        ASSERT_TRUE(Act(dialog, stids::kPlace, host::UiVerb::Click));
        EXPECT_EQ(Stage().stairDirection, 1);
    }
}

TEST_F(StairsDialogTest, TheHandrailSwitchDisablesItsSteelAndReachesTheSettingsOnlyOnPlace)
{
    // A flag of 5 can be told from both values the switch stores, 0 and 1, so it shows whether
    // anything was written before 配置.
    Stage().drawStairRail = 5;
    Stage().stairRailMember = L"FB100x9";
    {
        // The first dialog lives in its own block, so it is destroyed before the second one is
        // opened on the changed flag.
        deck::CStepsDlg dialog;
        ASSERT_TRUE(dialog.CreateModeless());
        EXPECT_TRUE(Checked(dialog, stids::kDrawRail)) << "any flag but 0 is ticked";
        EXPECT_TRUE(dialog.Item(stids::kRailKind).IsEnabled());
        ASSERT_TRUE(Act(dialog, stids::kDrawRail, host::UiVerb::Check, 0));
        EXPECT_FALSE(dialog.Item(stids::kRailKind).IsEnabled());
        EXPECT_FALSE(dialog.Item(stids::kRailMember).IsEnabled());
        EXPECT_EQ(Stage().drawStairRail, 5) << "not before 配置";
        EXPECT_EQ(Stage().stairRailMember, L"FB100x9") << "the member keeps its value";
        ASSERT_TRUE(Act(dialog, stids::kPlace, host::UiVerb::Click));
        EXPECT_EQ(Stage().drawStairRail, 0);
    }
    // Sets the start of the second half outright, so it does not hang on what the first 配置 stored.
    Stage().drawStairRail = 0;
    deck::CStepsDlg again;
    ASSERT_TRUE(again.CreateModeless());
    EXPECT_FALSE(Checked(again, stids::kDrawRail));
    // The steel is disabled from the opening on, not just after a click on the switch.
    EXPECT_FALSE(again.Item(stids::kRailKind).IsEnabled());
    ASSERT_TRUE(Act(again, stids::kDrawRail, host::UiVerb::Check, 1));
    ASSERT_TRUE(Act(again, stids::kPlace, host::UiVerb::Click));
    // Ticking stores a plain 1, whatever number the flag held before it was cleared.
    EXPECT_EQ(Stage().drawStairRail, 1);
}

// Cells are addressed as column, then row: {0, row} is a caption and {1, row} the value beside it.
TEST_F(StairsDialogTest, TheGridShowsTheEightCaptionsBesideTheValuesAndTakesEdits)
{
    deck::CStepsDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    CVirtualGridCtrl& grid = dialog.Grid();
    // Asserted rather than expected, because the lines below use the columns through the pointers
    // that GetColumn returns.
    ASSERT_EQ(grid.GetRowCount(), 8);
    ASSERT_EQ(grid.GetColumnCount(), 2);
    EXPECT_EQ(grid.GetColumn(0)->GetWidth(), 145);
    EXPECT_EQ(grid.GetColumn(1)->GetWidth(), 55);
    EXPECT_TRUE(grid.GetColumn(0)->GetFixedSize());
    EXPECT_EQ(grid.GetFixedColumnCount(), 1);
    EXPECT_EQ(grid.GetNavigationFlags(), 0x2Bu);
    EXPECT_TRUE(grid.GetAllowEdit());
    const wchar_t* captions[] = {
        L"階段幅", L"階段長さ", L"踊場長さ",           L"蹴上げ",
        L"踏面厚", L"手摺高さ", L"手摺水平支持材高さ", L"手摺垂直支持材本数"};
    for (int row = 0; row < 8; ++row) {
        SCOPED_TRACE(row);
        EXPECT_EQ(grid.GetCellText({0, row}), captions[row]);
        // The grid and the row must agree through the dialog's answer, so the expected text is
        // read from the settings and not repeated here.
        EXPECT_EQ(grid.GetCellText({1, row}), deck::StairRowValue(row)->text);
        EXPECT_TRUE(grid.IsCellReadOnly({0, row}));
        EXPECT_FALSE(grid.IsCellReadOnly({1, row}));
    }
    EXPECT_EQ(grid.GetCellText({1, 8}), L"") << "rows beyond the eight answer nothing";
    std::wstring edited = L"3000";
    // Row 1 is the length. The edit reaches its text at once, while its number stays at the 0 that
    // FillGoodRows left until 配置 converts the text.
    grid.SetEditText({1, 1}, edited);
    EXPECT_EQ(Stage().stairLength.text, L"3000");
    EXPECT_EQ(Stage().stairLength.value, 0) << "numbers change only on 配置";
    std::wstring caption = L"changed";
    // Writes to the caption column past the read-only mark, straight through the grid's own call;
    // the caption still has to come back unchanged.
    grid.SetEditText({0, 1}, caption);
    EXPECT_EQ(grid.GetCellText({0, 1}), L"階段長さ");
    EXPECT_FALSE(dialog.Item(host::kIdOk).IsVisible()) << "the default button is hidden";
    for (int unused : stids::kUnusedControls)
        EXPECT_FALSE(dialog.Item(unused).IsVisible()) << unused;
}

TEST_F(StairsDialogTest, ValueCellsAreWhiteBesideTheCaptionsAndTabOrAClickChangesNoValue)
{
    deck::CStepsDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    CVirtualGridCtrl& grid = dialog.Grid();
    EXPECT_TRUE(kxcomn::IsSteelGridRevision(grid));
    grid.SetFocusCellAt({1, 7}, false, false);  // keep the focus off the cells asked
    // Stops before row 7, which was given the focus above and so is not asked for its plain
    // colours.
    for (int row = 0; row < 7; ++row) {
        SCOPED_TRACE(row);
        // A new canvas for each row, so a colour set for an earlier row cannot make this one pass.
        host::Canvas canvas(10, 10);
        (void)grid.GetCellText({1, row});  // the dialog answers with the text only
        // The colours are asked for after the text, in the order a cell is served: answering the
        // text must not disturb the cell's colours.
        grid.GetCellColors({1, row}, canvas);
        // SetBackRgb hands back the colour it replaces, which is how the test reads what
        // GetCellColors has just set.
        EXPECT_EQ(canvas.SetBackRgb({}), host::SystemColor(host::sys_color::kWindow));
        (void)grid.GetCellText({0, row});
        grid.GetCellColors({0, row}, canvas);
        EXPECT_EQ(canvas.SetBackRgb({}), grid.GetFixed().GetColor()) << "the caption";
    }
    // The click goes five pixels inside the corner of the landing length's value cell, away from
    // the cell's edge.
    const host::RectPx cell = grid.GetCellRect({1, 2});
    const host::LParam at = host::MakeLParam(cell.left + 5, cell.top + 5);
    (void)host::Send(grid.Handle(), host::msg::kLeftButtonDown, 0, at);
    (void)host::Send(grid.Handle(), host::msg::kLeftButtonUp, 0, at);
    EXPECT_EQ(grid.GetFocusCell(), (kxcomn::GridCell{1, 2}));
    (void)grid.Handle().TakeFocus();
    // 0x09 is the Tab key. It is posted, not sent, so the focus cell can be checked only after the
    // messages have been pumped.
    ASSERT_TRUE(host::PostKeyPress({0x09, L"", L""}));
    host::PumpUntilIdle();
    EXPECT_EQ(grid.GetFocusCell(), (kxcomn::GridCell{1, 3})) << "Tab moves on to the next row";
    EXPECT_EQ(Stage().landingLength.text, L"800.0") << "clicked, not edited";
    EXPECT_EQ(Stage().riserHeight.text, L"200.0");
}

// Runs 配置 once per case with one row changed and the other seven good, so the message has to come
// from the changed row. The number column shows that a row's number is stored even when the row is
// then refused.
TEST_F(StairsDialogTest, PlaceChecksEachRowInOrderAndClosesOnlyWhenAllPass)
{
    struct Case {
        const char* what;
        int row;
        const wchar_t* text;
        const wchar_t* message;  // null: the dialog closes with OK
        double number;           // the row's number afterwards
    };
    // The pair 0.49 and 0.5 frames the width's limit: 0.49 is read and refused, 0.5 is taken.
    // Posts allow 0 to 9 and lose their fraction, so 2.5 becomes 2. Signs, exponents, a second
    // point and full-width digits do not count as a number and leave 0.
    const Case cases[] = {
        {"width 0.49", 0, L"0.49", L"階段幅を正しく入力して下さい。　", 0.49},
        {"width 0.5", 0, L"0.5", nullptr, 0.5},
        {"length 0", 1, L"0", L"階段長さを正しく入力して下さい。　", 0},
        {"empty landing", 2, L"", L"踊場長さを正しく入力して下さい。　", 0},
        {"riser 0.1", 3, L"0.1", L"蹴上げを正しく入力して下さい。　", 0.1},
        {"tread 0", 4, L"0", L"踏面厚を正しく入力して下さい。　", 0},
        {"rail height 0.2", 5, L"0.2", L"手摺高さを正しく入力して下さい。　", 0.2},
        {"mid rail 0", 6, L"0", L"手摺水平支持材高さを正しく入力して下さい。　", 0},
        {"posts 10", 7, L"10", L"手摺垂直支持材本数は９本以内を指定して下さい。　", 10},
        {"posts 9", 7, L"9", nullptr, 9},
        {"posts 2.5 are 2", 7, L"2.5", nullptr, 2},
        {"no posts", 7, L"", nullptr, 0},
        {"a minus sign", 1, L"-1", L"階段長さを正しく入力して下さい。　", 0},
        {"an exponent", 3, L"1e3", L"蹴上げを正しく入力して下さい。　", 0},
        {"two points", 5, L"1.2.3", L"手摺高さを正しく入力して下さい。　", 0},
        {"full-width digits", 0, L"７００", L"階段幅を正しく入力して下さい。　", 0},
        {"negative posts", 7, L"-1", L"手摺垂直支持材本数を正しく入力して下さい。　", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Refilled before the case's text goes in, since this writes all eight rows; it also
        // clears the numbers the previous case stored.
        FillGoodRows();
        deck::StairRowValue(c.row)->text = c.text;
        host::Transcript::Get().Clear();
        // A single press of 配置. When the row is refused the dialog stays open, the queue is empty
        // and RunModal comes back with Cancel.
        host::InputQueue::Get().Push(
            host::UiAction{.windowId = stids::kResource, .controlId = stids::kPlace});
        deck::CStepsDlg dialog;
        const int result = dialog.RunModal();
        const auto& boxes = host::Transcript::Get().MessageBoxes();
        if (c.message == nullptr) {
            EXPECT_EQ(result, host::kIdOk);
            EXPECT_TRUE(boxes.empty());
        } else {
            EXPECT_EQ(result, host::kIdCancel) << "open until the inputs ran out";
            // Asserted, because the next lines read the first box.
            ASSERT_EQ(boxes.size(), 1u);
            EXPECT_EQ(boxes[0].text, c.message);
            EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Warning);
        }
        EXPECT_EQ(deck::StairRowValue(c.row)->value, c.number);
        // The width is row 0 and is read before any other, so its 700.0 has become 700 even when a
        // later row is refused. Cases on row 0 are left out because they change the width itself.
        if (c.row > 0)
            EXPECT_EQ(Stage().stairWidth.value, 700) << "rows before keep their numbers";
    }
}

TEST_F(StairsDialogTest, OnlyTheFirstRefusedRowIsToldAndGetsTheGridsFocus)
{
    // Rows 0 and 3 are both bad. One box naming the width shows that the check stops at the first
    // refusal.
    Stage().stairWidth.text = L"0";
    Stage().riserHeight.text = L"x";
    deck::CStepsDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    ASSERT_TRUE(Act(dialog, stids::kPlace, host::UiVerb::Click));
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, L"階段幅を正しく入力して下さい。　");
    // The focus lands on the value column of the refused row, where the user has to type.
    EXPECT_EQ(dialog.Grid().GetFocusCell(), (kxcomn::GridCell{1, 0}));
    EXPECT_TRUE(dialog.Handle().Exists()) << "the dialog stays open";
    EXPECT_EQ(Stage().riserHeight.value, 0) << "later rows are not read";
}

TEST_F(StairsDialogTest, EnterNeitherChecksNorClosesAfterTheUserWorkedTheCombos)
{
    Stage().stairWidth.text = L"0";  // a check would say so
    host::InputQueue& inputs = host::InputQueue::Get();
    // 0x0D is the Enter key. It comes once before any combo is touched and once after each
    // selection, because working a control moves the focus and could change what Enter does.
    inputs.Push(host::KeyPress{.virtualKey = 0x0D});
    // Index 0 exists in each of the three lists, so the selections themselves are valid whatever
    // kind is set.
    for (int combo : {stids::kStairKind, stids::kStairMember, stids::kRailMember}) {
        inputs.Push(host::UiAction{.windowId = stids::kResource,
                                   .controlId = combo,
                                   .verb = host::UiVerb::Select,
                                   .value = 0});
        inputs.Push(host::KeyPress{.virtualKey = 0x0D});
    }
    deck::CStepsDlg dialog;
    EXPECT_EQ(dialog.RunModal(), host::kIdCancel) << "open until the inputs ran out";
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    // All seven inputs were taken, so no Enter closed the dialog early and left the rest waiting.
    EXPECT_TRUE(inputs.Unconsumed().empty());
    EXPECT_EQ(Stage().stairWidth.value, 0);
}

TEST_F(StairsDialogTest, TheIllustrationIsDrawnAtItsFramesTopLeftCornerAndThePictureIsWritten)
{
    deck::CStepsDlg dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    // Loaded by the test itself to have the picture's true size for comparison with the frame and
    // with what is drawn.
    const std::optional<host::Bitmap> bitmap =
        host::LoadModuleBitmap(host::ThisModule(), stids::kIllustrationBitmap);
    ASSERT_TRUE(bitmap);
    EXPECT_EQ(bitmap->Width(), 305);
    EXPECT_EQ(bitmap->Height(), 314);
    const host::RectPx client = dialog.Item(stids::kIllustration).ClientRect();
    EXPECT_GE(client.right, 305) << "the frame holds the whole illustration";
    EXPECT_GE(client.bottom, 314);
    // The paint message carries this canvas, so the frame draws into a recording that can be
    // searched instead of onto the screen.
    host::Canvas canvas(client.right, client.bottom);
    (void)host::Send(dialog.Item(stids::kIllustration), host::msg::kPaint,
                     host::WParamFromPointer(&canvas));
    int shown = 0;
    // Counts image draws as wide as the illustration that start at 0, 0. Exactly one is wanted:
    // none means a missing or shifted picture, two a repeated drawing.
    for (const host::DrawOp& op : canvas.Recording())
        if (op.kind == host::DrawOpKind::Blit && op.image != nullptr &&
            op.image->Width() == bitmap->Width() && op.rect.left == 0 && op.rect.top == 0)
            ++shown;
    EXPECT_EQ(shown, 1);
    const fs::path picture = Folder() / "stairs-dialog.png";
    EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), Text(picture)), host::Status::Ok);
    EXPECT_TRUE(fs::exists(picture));
}

// Needs only the template, so it runs without the fixture, its settings and its catalogues.
TEST(StairsDialogTemplate, EveryTextShowsWhole)
{
    const host::DialogTemplate t = deck::StairsDialogTemplate();
    // Combo entries are filled at run time and are not part of the template, so samples are given
    // here. The channel sample is the longest name among the fixture's channels.
    const std::vector<host::ListSample> lists = {
        {stids::kStairKind, {L"Ｃ形鋼", L"平鋼"}},
        {stids::kRailKind, {L"平鋼", L"丸鋼"}},
        {stids::kStairMember, {L"C-150x75x6.5x10", L"FB100x9"}},
        {stids::kRailMember, {L"FB100x9", L"RBφ19"}},
    };
    const auto problems = host::FindTemplateFitProblems(t, lists);
    EXPECT_TRUE(problems.empty()) << host::ToUtf8(host::DescribeFitProblems(t, problems));
}

}  // namespace
