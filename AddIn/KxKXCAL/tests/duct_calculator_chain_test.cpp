// The duct calculator's chain with the real Tarvo.arx on a drawn duct route: the start with its
// defaults and undo group, 実行 sizing the route from the picked piece, 確認 offered after any
// run, the direct run that never shows the dialog, the air-volume dialog's cycle, and the end
// that lets one UNDO take the whole run back.
#include "AddIn/KxKXCAL/commands/duct_calculator_chain.h"

#include "AddIn/KxKXCAL/calc/part_values.h"
#include "AddIn/KxKXCAL/dialogs/duct_dialog_ids.h"
#include "AddIn/KxKXCAL/tests/cal_tables_fixture.h"

#include "host/base/format.h"
#include "host/editor/command_loop.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/modeless_dialogs.h"

#include <string>

namespace {

namespace duct = kxcal::duct_ids;
namespace step = kxcal::duct_state;

// The tests play the command loop by hand: they read the commands each step sent with
// TakeSentCommands, then call the matching function themselves. State passes between the steps
// through kxcal's shared ModuleState, DuctParams and DuctDialogState, so the order of the calls is
// part of each test.
class DuctCalculatorChainTest : public kxcal_test::CalTablesFixture {
protected:
    void SetUp() override
    {
        CalTablesFixture::SetUp();
        const auto folder = OwnSystemFolder() / "Addin" / "計算機能";
        // One entry per table makes the dialog's choice certain. The default unit loss 1.2 is not
        // listed, so the dialog falls back to 1.0, and a test can tell a value taken from the
        // dialog from an untouched default.
        WriteTable(folder / "ダクト単位圧損.csv", L"1.0\r\n");
        WriteTable(folder / "ダクト許容風速.csv", L"5\r\n");
        WriteTable(folder / "ダクト制限高さ.csv", L"300\r\n");
        // A round duct from the source at x 0 to an outlet at x 2000.
        m_duct = Pipe(L"RT-D01", {0, 0, 0}, {2000, 0, 0}, 2,
                      {{L"S016", L"MARU"}, {L"S120", L"100"}, {L"S304", L"2000"}});
        m_outlet = Fitting(L"KK-001", {2000, 0, 0}, 1, 0, {{L"S100", L"600"}});
        // The group joins the outlet to the duct, so sizing from the picked duct can reach the
        // outlet's 600 m³/h.
        RouteGroup({m_duct, m_outlet});
    }
    void TearDown() override
    {
        // Some tests end with dialog 201 still open, so it is closed before the base fixture is
        // taken down.
        kxcal::CloseDuctCalculator();
        CalTablesFixture::TearDown();
    }
    static host::Dialog* SizingDialog()
    {
        for (host::Dialog* dialog : host::ModelessDialogs())
            if (dialog->Template().id == duct::kSizingResource)
                return dialog;
        return nullptr;
    }
    static void Click(int id)
    {
        // A failed ASSERT here returns from Click only: the calling test is marked failed but runs
        // on.
        ASSERT_NE(SizingDialog(), nullptr);
        (void)host::Send(SizingDialog()->Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), host::notify::kButtonClicked));
    }
    static void Push(host::InputEvent event) { host::InputQueue::Get().Push(std::move(event)); }
    // The answers to one sizing run, in the order its prompts read them: the piece, a point giving
    // the direction, and Y to the question. They must be queued before the call that does the
    // sizing, because the prompts take what is already waiting.
    void PushRunPicks()
    {
        Push(host::PickByHandle{{m_duct.GetHandle().ToText()}});
        Push(host::TypedText{L"1000,0"});  // the direction: along the duct
        Push(host::TypedText{L"Y"});
    }
    host::ObjectId m_duct, m_outlet;
};

TEST_F(DuctCalculatorChainTest, RunSizesTheRouteAndCheckIsOfferedAfterIt)
{
    // Cleared first, so that the true found below can only come from the start.
    kxcal::ModuleState().checkDisplay = false;
    kxcal::RunDuctCalculator();
    EXPECT_TRUE(kxcal::ModuleState().checkDisplay) << "each start sets the switch";
    EXPECT_EQ(kxcal::DuctParams().allowedUnitLoss, 1.2);
    EXPECT_EQ(kxcal::DuctParams().airVolume, 450);
    EXPECT_EQ(kxcal::DuctCheckRecord().textHeight, 2.0);
    EXPECT_NE(kxcal_test::TakeSentCommands().find(L"KX_CAL_CADDAKUCHURETA_SHOWDIALOG"), std::wstring::npos);

    kxcal::ShowDuctCalculatorDialog();
    ASSERT_TRUE(kxcal::IsDuctDialogVisible());
    EXPECT_FALSE(SizingDialog()->Item(duct::kCheck).IsEnabled()) << "no run yet";
    Click(duct::kRun);
    // The button only leaves its state and sends the next command. The picking and sizing happen
    // in EndDuctCalculatorDialogPre, so the picks are queued just before that call.
    EXPECT_EQ(kxcal::DuctDialogState(), step::kRun);
    EXPECT_NE(kxcal_test::TakeSentCommands().find(L"KX_CAL_CADDAKUCHURETA_ENDDIALOGPRE"), std::wstring::npos);
    PushRunPicks();
    kxcal::EndDuctCalculatorDialogPre();
    EXPECT_EQ(kxcal::DuctParams().allowedUnitLoss, 1.0) << "the list's value was taken";
    EXPECT_NE(kxcal_test::TakeSentCommands().find(L"KX_CAL_CADDAKUCHURETA_SHOWDIALOG"), std::wstring::npos);
    const CalElement* sized = kxcal::DuctCalculation().ElementOf(m_duct);
    ASSERT_NE(sized, nullptr) << Said();
    EXPECT_EQ(sized->airVolume, 600);
    // 600 m³/h is 0.167 m³/s, which at 5 m/s needs 0.033 m², a circle of about 206 mm. The drawn
    // 100 mm would mean about 21 m/s.
    EXPECT_GT(sized->width, 100.0) << "600 m3/h at 5 m/s and 1 Pa/m needs more than 100 mm";
    // The size is written back as text without trailing zeros, as %g gives it, so a width of 225.0
    // would read 225.
    EXPECT_EQ(kxcal::PartAttribute(m_duct, L"S120"), host::Format(L"%g", sized->width));

    kxcal::ShowDuctCalculatorDialog();
    ASSERT_NE(SizingDialog(), nullptr);
    EXPECT_TRUE(SizingDialog()->Item(duct::kCheck).IsEnabled());
}

// flags[1] records that a run was asked for, not that it sized anything: both refusals leave the
// duct at 100 and still set the flag that enables 確認.
TEST_F(DuctCalculatorChainTest, ARefusedRunStillOffersCheckAndNoRedrawsAndShowsAgain)
{
    struct Case {
        const char* what;
        bool answerNo;
    };
    for (const Case c : {Case{"the pick is cancelled", false}, Case{"N at the question", true}}) {
        SCOPED_TRACE(c.what);
        kxcal::RunDuctCalculator();
        (void)kxcal_test::TakeSentCommands();
        // In the cancelled case nothing is queued, and the pick takes the empty queue as a cancel.
        if (c.answerNo) {
            Push(host::PickByHandle{{m_duct.GetHandle().ToText()}});
            Push(host::TypedText{L"1000,0"});
            Push(host::TypedText{L"N"});
        }
        // The state is set by hand in place of pressing 実行, so no dialog is open and the step that
        // copies its values is left out.
        kxcal::DuctDialogState() = step::kRun;
        kxcal::EndDuctCalculatorDialog();
        EXPECT_EQ(kxcal::PartAttribute(m_duct, L"S120"), L"100") << "nothing sized";
        EXPECT_EQ(kxcal::DuctParams().flags[1], 1);
        EXPECT_NE(kxcal_test::TakeSentCommands().find(L"KX_CAL_CADDAKUCHURETA_SHOWDIALOG"), std::wstring::npos);
        kxcal::ShowDuctCalculatorDialog();
        ASSERT_NE(SizingDialog(), nullptr);
        EXPECT_TRUE(SizingDialog()->Item(duct::kCheck).IsEnabled());
        // The dialog must be gone before the next case starts the chain again.
        kxcal::CloseDuctCalculator();
    }
}

// With directRun set, the show command presses 実行 itself on a dialog that stays hidden. The switch
// lasts for one run, so the next show is an ordinary visible one.
TEST_F(DuctCalculatorChainTest, ADirectRunStartsHiddenAndTheNextDialogIsSeen)
{
    kxcal::RunDuctCalculator();
    (void)kxcal_test::TakeSentCommands();
    kxcal::ModuleState().directRun = true;
    // The pre-picked piece answers the first prompt, which is why only the direction and Y are
    // queued below.
    kxcal::ModuleState().prePicked = m_duct;
    kxcal::ShowDuctCalculatorDialog();
    EXPECT_EQ(kxcal::DuctDialogState(), step::kRun) << "実行 was pressed at once";
    EXPECT_FALSE(kxcal::IsDuctDialogVisible());
    EXPECT_NE(kxcal_test::TakeSentCommands().find(L"KX_CAL_CADDAKUCHURETA_ENDDIALOGPRE"), std::wstring::npos);
    Push(host::TypedText{L"1000,0"});
    Push(host::TypedText{L"Y"});
    kxcal::EndDuctCalculatorDialogPre();
    EXPECT_FALSE(kxcal::ModuleState().directRun) << "the route pick consumed the switch";
    EXPECT_NE(kxcal::PartAttribute(m_duct, L"S120"), L"100") << "the pre-picked duct was sized";
    kxcal::ShowDuctCalculatorDialog();
    EXPECT_TRUE(kxcal::IsDuctDialogVisible());
}

TEST_F(DuctCalculatorChainTest, ADirectRunWhoseValuesAreRefusedShowsTheDialog)
{
    // A table holding only a comment line gives an empty velocity list, so the check made by 実行
    // refuses the run. The unit loss still has its 1.0 and passes, which leaves a single message
    // box.
    WriteTable(OwnSystemFolder() / "Addin" / "計算機能" / "ダクト許容風速.csv", L"# none\r\n");
    kxcal::RunDuctCalculator();
    (void)kxcal_test::TakeSentCommands();
    kxcal::ModuleState().directRun = true;
    kxcal::ModuleState().prePicked = m_duct;
    kxcal::ShowDuctCalculatorDialog();
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes.front().text, L"許容風速が未設定です");
    EXPECT_TRUE(kxcal::IsDuctDialogVisible()) << "the user can type the velocity";
    // The refused press left no state behind, so no run is pending while the dialog waits for the
    // user.
    EXPECT_EQ(kxcal::DuctDialogState(), step::kNoWork);
}

// While flags[0] is 1, each show command opens dialog 202 instead of 201. Only the back button
// clears it, so setting a volume leads round to 202 again.
TEST_F(DuctCalculatorChainTest, TheAirVolumeDialogComesBackUntilBack)
{
    kxcal::RunDuctCalculator();
    (void)kxcal_test::TakeSentCommands();
    kxcal::ShowDuctCalculatorDialog();
    Click(duct::kAirflowSetting);
    // This step copies the request made by the button into flags[0]; the show command that follows
    // depends on it.
    kxcal::EndDuctCalculatorDialogPre();
    EXPECT_NE(kxcal_test::TakeSentCommands().find(L"KX_CAL_CADDAKUCHURETA_SHOWDIALOG"), std::wstring::npos);

    // 設定 800 given to the outlet, then dialog 202 again.
    const host::UiAction set800{.windowId = duct::kAirflowResource,
                                .controlId = duct::kAirflow,
                                .verb = host::UiVerb::Set,
                                .value = std::wstring(L"800")};
    // Dialog 202 is modal, so the show call returns only after one of its buttons ends it. The
    // typed value and the press must therefore be queued beforehand.
    Push(set800);
    Push(host::UiAction{.windowId = duct::kAirflowResource, .controlId = duct::kSet});
    kxcal::ShowDuctCalculatorDialog();
    EXPECT_EQ(kxcal::DuctDialogState(), step::kSetAirflow);
    EXPECT_EQ(kxcal::DuctParams().airVolume, 800);
    EXPECT_NE(kxcal_test::TakeSentCommands().find(L"KX_CAL_CADDAKUCHURETA_ENDDIALOG"), std::wstring::npos);
    // The volume is written to the outlets picked here, and Enter ends the picking.
    Push(host::PickByHandle{{m_outlet.GetHandle().ToText()}});
    Push(host::EnterKey{});
    kxcal::EndDuctCalculatorDialog();
    EXPECT_EQ(kxcal::PartAttribute(m_outlet, L"S100"), L"800");
    EXPECT_NE(kxcal_test::TakeSentCommands().find(L"KX_CAL_CADDAKUCHURETA_SHOWDIALOG"), std::wstring::npos);
    EXPECT_EQ(kxcal::DuctParams().flags[0], 1) << "the request stays";

    Push(host::UiAction{.windowId = duct::kAirflowResource, .controlId = duct::kBack});
    kxcal::ShowDuctCalculatorDialog();
    EXPECT_EQ(kxcal::DuctDialogState(), step::kBack);
    // The request is already cleared when the show call returns, before the end step runs.
    EXPECT_EQ(kxcal::DuctParams().flags[0], 0);
    kxcal::EndDuctCalculatorDialog();
    (void)kxcal_test::TakeSentCommands();
    kxcal::ShowDuctCalculatorDialog();
    EXPECT_TRUE(kxcal::IsDuctDialogVisible()) << "back at dialog 201";
}

TEST_F(DuctCalculatorChainTest, CancelEndsTheUndoGroupSoOneUndoTakesTheWholeRunBack)
{
    kxcal::RunDuctCalculator();
    (void)kxcal_test::TakeSentCommands();
    kxcal::ShowDuctCalculatorDialog();
    Click(duct::kRun);
    (void)kxcal_test::TakeSentCommands();
    PushRunPicks();
    kxcal::EndDuctCalculatorDialogPre();
    // Makes sure the run did change the duct, since otherwise the undo check below would pass with
    // nothing to undo.
    ASSERT_NE(kxcal::PartAttribute(m_duct, L"S120"), L"100");
    (void)kxcal_test::TakeSentCommands();
    kxcal::ShowDuctCalculatorDialog();
    Click(host::kIdCancel);
    EXPECT_EQ(kxcal::DuctDialogState(), step::kEnd);
    kxcal::EndDuctCalculatorDialogPre();
    // The end state sends no further show command, so nothing would reopen the dialog after the
    // cancel.
    EXPECT_EQ(kxcal_test::TakeSentCommands().find(L"SHOWDIALOG"), std::wstring::npos) << "the chain ended";
    ASSERT_EQ(host::RunCommandTokens(std::vector<std::wstring>{L"U"}), host::Status::Ok);
    EXPECT_EQ(kxcal::PartAttribute(m_duct, L"S120"), L"100") << "one step took the whole run";
    // The check texts belong to the same undo step as the new size.
    EXPECT_TRUE(TextsOnLayer(L"_KX_SIZECHECK").empty());
}

TEST_F(DuctCalculatorChainTest, TheEndStateAtTheShowCommandClosesTheUndoGroup)
{
    kxcal::RunDuctCalculator();
    (void)kxcal_test::TakeSentCommands();
    // This line is drawn while the undo group opened by the start is still open, so it belongs to
    // that group.
    ASSERT_EQ(host::RunCommandTokens(std::vector<std::wstring>{L"LINE", L"0,0", L"10,0", L""}),
              host::Status::Ok);
    // With the end state already set, the show command opens no dialog and closes the group
    // instead.
    kxcal::DuctDialogState() = step::kEnd;
    kxcal::ShowDuctCalculatorDialog();
    EXPECT_FALSE(kxcal::IsDuctDialogVisible());
    // A command after the end is a step of its own.
    ASSERT_EQ(host::RunCommandTokens(std::vector<std::wstring>{L"LINE", L"0,0", L"0,10", L""}),
              host::Status::Ok);
    ASSERT_EQ(host::RunCommandTokens(std::vector<std::wstring>{L"U"}), host::Status::Ok);
    std::size_t lines = 0;
    auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    // Opening an entity as a Line gives null for other kinds, so the route's own parts are not
    // counted. Of the two lines drawn, one must remain; if the group were still open, the undo
    // would take both and leave 0.
    for (const host::ObjectId id : space->EntityIds())
        lines += host::OpenForRead<host::Line>(id) ? 1 : 0;
    EXPECT_EQ(lines, 1u) << "UNDO took back only the later line";
}

}  // namespace
