// The water-supply and drainage dialog chain: each button's code and end command, the check box
// it takes or keeps, the direct run that starts hidden, the palette record, and the undo group
// that the end of the chain closes.
#include "AddIn/KxKXCAL/commands/fixture_sizing_chain.h"

#include "AddIn/KxKXCAL/app/module_state.h"
#include "AddIn/KxKXCAL/calc/cal_com_func.h"
#include "AddIn/KxKXCAL/dialogs/fixture_sizing_dialog.h"
#include "AddIn/KxKXCAL/tests/cal_fixture.h"
#include "kxcomn/data/palette_handover.h"

#include "host/db/entities/line.h"
#include "host/editor/command_loop.h"
#include "host/ui/button.h"
#include "host/ui/message.h"
#include "host/ui/messages.h"
#include "host/ui/modeless_dialogs.h"
#include "host/ui/transcript.h"

#include <string>

namespace {

namespace ids = kxcal::sizing_ids;
namespace code = kxcal::sizing_result;

// Walks the dialog chain link by link: a show function opens a modeless dialog, a message to it
// stands for the user's click, and the end function is called by hand where the sent command would
// lead to it. Between links the state lives in the module state, in a result code per kind (1
// water supply, 2 drainage) and in the sent commands, which are taken as the tests go so that a
// later search sees only newer ones. The undo tests draw lines after the start and count what one
// U leaves.
class FixtureSizingChainTest : public kxcal_test::CalDrawingFixture {
protected:
    void TearDown() override
    {
        // The direct-run test finishes with a dialog still open, so it is closed here, before the
        // base fixture's own teardown runs.
        kxcal::CloseSizingDialogs();
        CalDrawingFixture::TearDown();
    }
    // Looks through the open modeless dialogs for either resource, so one helper serves both
    // kinds; null means neither is open, which the tests read as the dialog having ended.
    static host::Dialog* DialogObject()
    {
        for (host::Dialog* dialog : host::ModelessDialogs())
            if (dialog->Template().id == ids::kWaterSupplyResource ||
                dialog->Template().id == ids::kDrainageResource)
                return dialog;
        return nullptr;
    }
    static host::WindowHandle Dialog()
    {
        host::Dialog* dialog = DialogObject();
        return dialog != nullptr ? dialog->Handle() : host::WindowHandle{};
    }
    // Looks the dialog up anew for each click, so it must be open. The result code can be checked
    // right afterwards because sending returns only once the message is handled.
    static void Click(int id)
    {
        (void)host::Send(Dialog(), host::msg::kCommand,
                         host::MakeWParam(static_cast<unsigned>(id), host::notify::kButtonClicked));
    }
    std::size_t LineCount()
    {
        std::size_t count = 0;
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        for (const host::ObjectId id : space->EntityIds())
            count += host::OpenForRead<host::Line>(id) ? 1 : 0;
        return count;
    }
};

TEST_F(FixtureSizingChainTest, EachButtonRecordsItsCodeSendsTheEndCommandAndEndsTheDialog)
{
    struct Case {
        const char* what;
        void (*show)();
        const wchar_t* endCommand;
        int button;
        int code;
        bool checkAfter;  // the box was cleared before the button
    };
    // The box is set at opening and cleared before the button in every row, so a switch that ends
    // false was taken from the box and one that ends true was kept.
    const Case cases[] = {
        {"run", kxcal::ShowWaterSupplyDialog, L"KX_CAL_KYUUSUI_ENDDIALOG", ids::kRun, code::kRun,
         false},
        {"erase", kxcal::ShowWaterSupplyDialog, L"KX_CAL_KYUUSUI_ENDDIALOG", ids::kErase,
         code::kErase, false},
        {"confirm keeps the switch", kxcal::ShowDrainageDialog, L"KX_CAL_HAISUI_ENDDIALOG",
         ids::kConfirm, code::kConfirm, true},
        {"cancel", kxcal::ShowDrainageDialog, L"KX_CAL_HAISUI_ENDDIALOG", host::kIdCancel,
         code::kCancel, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for each row because the run and erase rows leave it false, and the dialog
        // takes its opening check from it.
        kxcal::ModuleState().checkDisplay = true;
        c.show();
        // Index 7 is the letter after KX_CAL_: H in HAISUI gives kind 2, K in KYUUSUI gives kind
        // 1.
        const short kind = c.endCommand[7] == L'H' ? 2 : 1;
        ASSERT_FALSE(Dialog().IsNull());
        EXPECT_TRUE(kxcal::IsSizingDialogVisible(kind));
        EXPECT_EQ(kxcal::SizingResultCode(kind), code::kOpen);
        EXPECT_EQ(host::Send(DialogObject()->Item(ids::kShowCheck), host::msg::kButtonGetCheck),
                  host::kChecked);
        (void)host::Send(DialogObject()->Item(ids::kShowCheck), host::msg::kButtonSetCheck,
                         host::kUnchecked);
        Click(c.button);
        EXPECT_EQ(kxcal::SizingResultCode(kind), c.code);
        EXPECT_NE(kxcal_test::TakeSentCommands().find(c.endCommand), std::wstring::npos);
        EXPECT_EQ(kxcal::ModuleState().checkDisplay, c.checkAfter);
        EXPECT_TRUE(Dialog().IsNull()) << "the dialog ended";
        EXPECT_TRUE(close_pLastWnd.IsNull()) << "no stale palette record";
    }
}

TEST_F(FixtureSizingChainTest, AnOpenDialogIsClosedByAPaletteCommandAsByItsCancelButton)
{
    kxcal::ShowWaterSupplyDialog();
    ASSERT_FALSE(Dialog().IsNull());
    EXPECT_EQ(close_pLastWnd, Dialog());
    (void)host::Send(close_pLastWnd, close_Msg, close_wParam, close_lParam);
    EXPECT_EQ(kxcal::SizingResultCode(1), code::kCancel);
    EXPECT_NE(kxcal_test::TakeSentCommands().find(L"KX_CAL_KYUUSUI_ENDDIALOG"), std::wstring::npos);
}

TEST_F(FixtureSizingChainTest, ADirectRunStartsHiddenAndTheNextDialogIsSeen)
{
    const host::ObjectId piece = AddPiece(L"RT-A", {0, 0, 0}, {100, 0, 0}, {0, 0, 0});
    // With the switch and the piece set, the show function presses run itself, so the result code
    // is already kRun when it returns and no click is needed.
    kxcal::ModuleState().directRun = true;
    kxcal::ModuleState().prePicked = piece;
    kxcal::ShowWaterSupplyDialog();
    EXPECT_EQ(kxcal::SizingResultCode(1), code::kRun) << "the run button was pressed at once";
    EXPECT_FALSE(kxcal::IsSizingDialogVisible(1));
    EXPECT_NE(kxcal_test::TakeSentCommands().find(L"KX_CAL_KYUUSUI_ENDDIALOG"), std::wstring::npos);
    // The piece is no route piece: the pick refuses it, asks, and the empty queue cancels.
    kxcal::EndWaterSupplyDialog();
    EXPECT_FALSE(kxcal::ModuleState().directRun) << "the route pick consumed the switch";
    EXPECT_NE(kxcal_test::TakeSentCommands().find(L"KX_CAL_KYUUSUI_SHOWDIALOG"), std::wstring::npos);
    // With the switch consumed, the same show function now opens a visible dialog; the hiding
    // holds for one opening only.
    kxcal::ShowWaterSupplyDialog();
    EXPECT_TRUE(kxcal::IsSizingDialogVisible(1));
}

TEST_F(FixtureSizingChainTest, TheStartOpensTheUndoGroupAndCancelClosesItAsOneStep)
{
    kxcal::ModuleState().checkDisplay = false;
    kxcal::RunDrainage();
    EXPECT_TRUE(kxcal::ModuleState().checkDisplay) << "each start sets the switch";
    EXPECT_NE(kxcal_test::TakeSentCommands().find(L"KX_CAL_HAISUI_SHOWDIALOG"), std::wstring::npos);
    // Two separate LINE commands would take two U steps on their own; only the group around them
    // lets the single U below bring the count from two to zero.
    for (const wchar_t* end : {L"10,0", L"0,10"})
        ASSERT_EQ(host::RunCommandTokens(std::vector<std::wstring>{L"LINE", L"0,0", end, L""}),
                  host::Status::Ok);
    kxcal::SizingResultCode(2) = code::kCancel;
    kxcal::EndDrainageDialog();
    EXPECT_EQ(kxcal_test::TakeSentCommands().find(L"SHOWDIALOG"), std::wstring::npos) << "the chain ended";
    ASSERT_EQ(LineCount(), 2u);
    ASSERT_EQ(host::RunCommandTokens(std::vector<std::wstring>{L"U"}), host::Status::Ok);
    EXPECT_EQ(LineCount(), 0u) << "one step took the whole run";
}

TEST_F(FixtureSizingChainTest, ADialogThatCannotBeMadeSaysSoAndClosesTheUndoGroup)
{
    // The start opens the undo group; whatever command it sends is taken at once, so the search
    // after the failure cannot find it.
    kxcal::RunWaterSupply();
    (void)kxcal_test::TakeSentCommands();
    ASSERT_EQ(host::RunCommandTokens(std::vector<std::wstring>{L"LINE", L"0,0", L"10,0", L""}),
              host::Status::Ok);
    kxcal::ReportDialogCreationFailed(1);
    EXPECT_NE(host::Transcript::Get().Text().find(L"画面の新規作成に失敗しました。"),
              std::wstring::npos);
    EXPECT_EQ(kxcal_test::TakeSentCommands().find(L"SHOWDIALOG"), std::wstring::npos);
    // A command after the failed start is a step of its own.
    ASSERT_EQ(host::RunCommandTokens(std::vector<std::wstring>{L"LINE", L"0,0", L"0,10", L""}),
              host::Status::Ok);
    // Two lines stand before this U. Were the group still open, the later line would not be a step
    // of its own, so a count of one shows that it was closed.
    ASSERT_EQ(host::RunCommandTokens(std::vector<std::wstring>{L"U"}), host::Status::Ok);
    EXPECT_EQ(LineCount(), 1u) << "UNDO took back only the later line";
}

TEST_F(FixtureSizingChainTest, EraseAndConfirmReopenTheDialogAndTheOpeningCodeEndsTheChain)
{
    struct Case {
        int code;
        bool reopens;
    };
    for (const Case c : {Case{code::kErase, true}, Case{code::kConfirm, true},
                         Case{code::kOpen, false}}) {
        SCOPED_TRACE(c.code);
        kxcal::SizingResultCode(1) = c.code;
        kxcal::EndWaterSupplyDialog();  // the selection of check texts is cancelled
        EXPECT_EQ(kxcal_test::TakeSentCommands().find(L"KX_CAL_KYUUSUI_SHOWDIALOG") != std::wstring::npos, c.reopens);
    }
}

}  // namespace
