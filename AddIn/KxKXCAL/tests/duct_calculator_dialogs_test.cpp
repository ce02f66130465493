// The duct calculator's dialogs 201 and 202 as a user fills them: the limit and air-volume lists
// from the calculation tables with the stored values chosen, 確認 enabled only after a run, the
// checks of typed values with their messages, and the state each button leaves.
#include "AddIn/KxKXCAL/commands/duct_calculator_chain.h"
#include "AddIn/KxKXCAL/dialogs/duct_airflow_dialog.h"
#include "AddIn/KxKXCAL/dialogs/duct_dialog_ids.h"
#include "AddIn/KxKXCAL/tests/cal_tables_fixture.h"
#include "kxcomn/data/palette_handover.h"

#include "host/ui/button.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/modeless_dialogs.h"

#include <string>

namespace {

namespace duct = kxcal::duct_ids;
namespace step = kxcal::duct_state;

// Sets up lists in which some defaults are present and others are not, so a test can tell a
// matched value from a fallback to the first entry. Dialog 201 is modeless and is reached through
// the chain's functions, while dialog 202 is modal and is run directly with queued actions or a
// wait hook.
class DuctCalculatorDialogsTest : public kxcal_test::CalTablesFixture {
protected:
    void SetUp() override
    {
        CalTablesFixture::SetUp();
        const auto folder = OwnSystemFolder() / "Addin" / "計算機能";
        // 1.2 stands second on purpose: finding it selected shows that the stored value was
        // matched, not that the first entry was taken.
        WriteTable(folder / "ダクト単位圧損.csv", L"1.0\r\n1.2\r\n1.5\r\n");
        WriteTable(folder / "ダクト許容風速.csv", L"# m/s\r\n5\r\n8\r\n");
        WriteTable(folder / "ダクト制限高さ.csv", L"300\r\n600\r\n");
        WriteTable(folder / "ダクト風量.csv", L"500\r\n1000\r\n");
    }
    void TearDown() override
    {
        // Closes a dialog that a test or a failed check left open, before the base fixture goes.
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
    // Dialog 201 for the parameters, as the chain shows it.
    static host::Dialog& ShowSizing(const DuctSizingParams& params)
    {
        // The parameters must be stored before the show call, because the dialog picks its list
        // entries from them as it opens. The returned reference is good only until a button ends
        // the dialog.
        kxcal::DuctParams() = params;
        kxcal::ShowDuctCalculatorDialog();
        host::Dialog* dialog = SizingDialog();
        EXPECT_NE(dialog, nullptr);
        return *dialog;
    }
    static void Click(host::Dialog& dialog, int id)
    {
        (void)host::Send(dialog.Handle(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), host::notify::kButtonClicked));
    }
    // Queues one action for dialog 202. The text is used only with Set; for a click it is ignored.
    static void Queue(int control, host::UiVerb verb, std::wstring text = {})
    {
        host::UiAction action{
            .windowId = duct::kAirflowResource, .controlId = control, .verb = verb};
        if (verb == host::UiVerb::Set)
            action.value = std::move(text);
        host::InputQueue::Get().Push(action);
    }
    // Returns the texts of all message boxes since the transcript was last cleared, in the order
    // shown, so a loop over cases has to clear it first.
    static std::vector<std::wstring> Messages()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    // Reads the defaults from a calculation object of its own, so values that an earlier case left
    // in the shared parameters do not leak in.
    static DuctSizingParams Defaults()
    {
        DuctSizingParams params;
        cKXCAL_ComFunc(3).GetDefaultDuctParams(params);
        return params;
    }
};

TEST_F(DuctCalculatorDialogsTest, TheListsChooseTheStoredValueOrElseTheirFirstEntry)
{
    // 1.2 is listed; 10 m/s and 400 mm are not.
    host::Dialog& dialog = ShowSizing(Defaults());
    EXPECT_EQ(dialog.Item(duct::kUnitLoss).Text(), L"1.2");
    EXPECT_EQ(dialog.Item(duct::kVelocity).Text(), L"5") << "the comment line is no entry";
    EXPECT_EQ(dialog.Item(duct::kHeightLimit).Text(), L"300");
    EXPECT_TRUE(kxcal::IsDuctDialogVisible());
    // Opening the dialog alone asks for no work; only a button changes the state.
    EXPECT_EQ(kxcal::DuctDialogState(), step::kNoWork);
}

TEST_F(DuctCalculatorDialogsTest, CheckIsOfferedOnlyOnceASizingRunHasBeenMade)
{
    for (const int done : {0, 1}) {
        SCOPED_TRACE(done);
        DuctSizingParams params = Defaults();
        // flags[1] is what enables 確認.
        params.flags[1] = done;
        host::Dialog& dialog = ShowSizing(params);
        EXPECT_EQ(dialog.Item(duct::kCheck).IsEnabled(), done == 1);
        // The click is sent straight to the dialog as a command message, so it arrives even when
        // the button is disabled. The dialog itself has to ignore it, which the state and the
        // still open dialog show.
        Click(dialog, duct::kCheck);
        EXPECT_EQ(kxcal::DuctDialogState(), done == 1 ? step::kCheck : step::kNoWork);
        EXPECT_EQ(SizingDialog() == nullptr, done == 1) << "a disabled button ends nothing";
        kxcal::CloseDuctCalculator();
    }
}

// An empty field gives the "not set" message, while zero, a negative number or text that is no
// number gives the "invalid" one. Each case spoils one field and expects exactly one message.
TEST_F(DuctCalculatorDialogsTest, RunChecksTheThreeLimitsInOrderAndKeepsTheDialogOpen)
{
    struct Case {
        const char* what;
        int control;
        const wchar_t* typed;
        const wchar_t* message;
    };
    const Case cases[] = {
        {"no unit loss", duct::kUnitLoss, L"", L"許容単位圧力損失が未設定です"},
        {"unit loss 0", duct::kUnitLoss, L"0", L"許容単位圧力損失が不正です"},
        {"no velocity", duct::kVelocity, L"", L"許容風速が未設定です"},
        {"negative velocity", duct::kVelocity, L"-3", L"許容風速が不正です"},
        {"no height limit", duct::kHeightLimit, L"", L"ダクト制限高さが未設定です"},
        {"height limit not a number", duct::kHeightLimit, L"abc", L"ダクト制限高さが不正です"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Without this the messages of earlier cases would be counted too.
        host::Transcript::Get().Clear();
        host::Dialog& dialog = ShowSizing(Defaults());
        (void)dialog.Item(duct::kUnitLoss).SetText(L"1.5");
        (void)dialog.Item(c.control).SetText(c.typed);
        Click(dialog, duct::kRun);
        EXPECT_EQ(Messages(), std::vector<std::wstring>{c.message});
        // The same dialog object must still be open, not a new one put in its place.
        EXPECT_EQ(SizingDialog(), &dialog) << "the dialog stays open";
        EXPECT_EQ(kxcal::DuctDialogState(), step::kNoWork);
        kxcal::CloseDuctCalculator();
    }
}

// 実行, the air-volume button and the erase button carry the 設定確認 box over to the switch; confirm
// and cancel leave the switch alone. The limits are taken by 実行 alone.
TEST_F(DuctCalculatorDialogsTest, EachButtonOfTheSizingDialogLeavesItsState)
{
    struct Case {
        const char* what;
        int button;
        int state;
        bool checkTaken;  // the cleared 設定確認 reaches the switch
        int airflowRequest;
    };
    const Case cases[] = {
        {"run", duct::kRun, step::kRun, true, 0},
        {"air volume", duct::kAirflowSetting, step::kNoWork, true, 1},
        {"erase", duct::kErase, step::kErase, true, 0},
        {"confirm keeps the switch", duct::kConfirm, step::kConfirm, false, 0},
        {"cancel", host::kIdCancel, step::kEnd, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The switch starts on and the box is cleared, so the switch ends off only if the button
        // took the box's value.
        kxcal::ModuleState().checkDisplay = true;
        host::Dialog& dialog = ShowSizing(Defaults());
        (void)host::Send(dialog.Item(duct::kShowCheck), host::msg::kButtonSetCheck,
                         host::kUnchecked);
        (void)dialog.Item(duct::kVelocity).SetText(L"7.5");
        Click(dialog, c.button);
        EXPECT_EQ(kxcal::DuctDialogState(), c.state);
        EXPECT_EQ(kxcal::ModuleState().checkDisplay, !c.checkTaken);
        EXPECT_EQ(SizingDialog(), nullptr) << "the dialog ended";
        EXPECT_TRUE(close_pLastWnd.IsNull()) << "no stale palette record";
        auto& pending = host::DocumentManager::Get().Current()->PendingStrings();
        // Guards the back() call below, which needs at least one entry.
        ASSERT_FALSE(pending.empty());
        EXPECT_NE(pending.back().text.find(L"KX_CAL_CADDAKUCHURETA_ENDDIALOGPRE"),
                  std::wstring::npos);
        // Cleared so that the next check cannot find this case's command.
        pending.clear();
        if (c.state == step::kRun) {
            // The end step copies the dialog's values whatever the state is, but with the run
            // state it would go on to the route picks, and none are queued.
            kxcal::DuctDialogState() = step::kNoWork;  // copy the values, do no work
            kxcal::EndDuctCalculatorDialogPre();
            EXPECT_EQ(kxcal::DuctParams().allowedVelocity, 7.5) << "taken by 実行";
            // The default 400 is not in the list, so the dialog showed the first entry, 300, and
            // that is the value taken.
            EXPECT_EQ(kxcal::DuctParams().heightLimit, 300);
        }
        // Only the air-volume row gets here. Its request reaches flags[0], yet the 7.5 typed into
        // the velocity field is dropped and the default 10 stays.
        if (c.state == step::kNoWork) {
            kxcal::EndDuctCalculatorDialogPre();
            EXPECT_EQ(kxcal::DuctParams().flags[0], c.airflowRequest);
            EXPECT_EQ(kxcal::DuctParams().allowedVelocity, 10) << "taken only by 実行";
        }
        pending.clear();
        kxcal::CloseDuctCalculator();
    }
}

TEST_F(DuctCalculatorDialogsTest, TheAirVolumeDialogShowsAnUnlistedVolumeAsItIs)
{
    struct Case {
        double stored;
        const wchar_t* shown;
        int selection;
    };
    // The list holds 500 and 1000. 450 is shown as plain text with no selection, -1, while 1000
    // selects index 1.
    for (const Case c : {Case{450, L"450", -1}, Case{1000, L"1000", 1}}) {
        SCOPED_TRACE(c.stored);
        cKXCAL_ComFunc calc(3);
        cKCda_SetUpFuuryouDlg dialog;
        dialog.SetCalc(&calc);
        dialog.SetAirVolume(c.stored);
        std::wstring shown;
        // Starts at -2 so that a hook that never ran cannot pass for the -1 of an unlisted volume.
        int selection = -2;
        // The controls can be read only while the dialog is open, and RunModal does not return
        // before it ends, so the hook reads them during the wait.
        host::SetModalDialogWaitHook([&](host::Dialog& open) {
            shown = open.Item(duct::kAirflow).Text();
            selection =
                static_cast<int>(host::Send(open.Item(duct::kAirflow), host::msg::kComboGetCurSel));
        });
        EXPECT_EQ(dialog.RunModal(), host::kIdCancel) << "nothing queued";
        // The hook refers to this pass's local variables and must be removed before they go out of
        // scope.
        host::SetModalDialogWaitHook({});
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(selection, c.selection);
        EXPECT_EQ(dialog.GetAirVolume(), c.stored);
    }
}

TEST_F(DuctCalculatorDialogsTest, SetChecksTheVolumeAndEachButtonEndsWithItsState)
{
    // The dialogs are given the address of this object, so it is declared outside their scopes and
    // outlives them.
    cKXCAL_ComFunc calc(3);
    {
        cKCda_SetUpFuuryouDlg dialog;
        dialog.SetCalc(&calc);
        dialog.SetAirVolume(450);
        // Three tries are queued ahead of the modal run: empty and 0 each bring a message and keep
        // the dialog open, then 720 is accepted although it is not in the list.
        Queue(duct::kAirflow, host::UiVerb::Set, L"");
        Queue(duct::kSet, host::UiVerb::Click);
        Queue(duct::kAirflow, host::UiVerb::Set, L"0");
        Queue(duct::kSet, host::UiVerb::Click);
        Queue(duct::kAirflow, host::UiVerb::Set, L"720");
        Queue(duct::kSet, host::UiVerb::Click);
        // RunModal returns a dialog state here, not the id of the button pressed.
        EXPECT_EQ(dialog.RunModal(), step::kSetAirflow);
        EXPECT_EQ(Messages(),
                  (std::vector<std::wstring>{L"風量が未設定です。", L"風量が不正です。"}))
            << "the dialog stayed open after each";
        EXPECT_EQ(dialog.GetAirVolume(), 720);
    }
    struct Case {
        const char* what;
        int button;  // 0: the close box
        int result;
    };
    // Escape ends with the same state as the check button, while the close box asks for no work.
    for (const Case& c :
         {Case{"check", duct::kPickAirflow, step::kPickAirflow},
          Case{"escape", host::kIdCancel, step::kPickAirflow},
          Case{"back", duct::kBack, step::kBack}, Case{"close box", 0, step::kNoWork}}) {
        SCOPED_TRACE(c.what);
        cKCda_SetUpFuuryouDlg dialog;
        dialog.SetCalc(&calc);
        dialog.SetAirVolume(450);
        // 設定 would refuse the empty volume; these ways out must neither complain nor store it, so
        // 450 remains at the end.
        Queue(duct::kAirflow, host::UiVerb::Set, L"");  // not read by these buttons
        // The hook sends the messages itself because the close box has no control id to queue a
        // click for.
        host::SetModalDialogWaitHook([&](host::Dialog& open) {
            if (c.button == 0)
                (void)host::Send(open.Handle(), host::msg::kClose);
            else
                (void)host::Send(open.Handle(), host::msg::kCommand,
                                 host::MakeWParam(static_cast<unsigned>(c.button),
                                                  host::notify::kButtonClicked));
        });
        EXPECT_EQ(dialog.RunModal(), c.result);
        host::SetModalDialogWaitHook({});
        EXPECT_EQ(dialog.GetAirVolume(), 450);
    }
}

}  // namespace
