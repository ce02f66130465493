// The pipe calculator's dialog as a user fills it: the lists from the calculation tables, 計算実行
// with the chosen size and its results, the checks of each input with their messages, 再計算 over
// the limits, 設定 with the texts kept for the next dialog, and the direct run.
#include "AddIn/KxKXCAL/dialogs/pipe_calc_dialog.h"

#include "AddIn/KxKXCAL/app/module_state.h"
#include "AddIn/KxKXCAL/tests/cal_tables_fixture.h"

#include "host/ui/messages.h"
#include "host/ui/transcript.h"
#include "host/ui/window_render.h"

namespace {

namespace pipe = kxcal::pipe_ids;

// Each test queues user actions first and only then runs the dialog, which works through the
// queue. The tables written in SetUp fix the numbers the tests expect: the first entries (CU, 100,
// 800, 2.0) give size 40, so changing a first entry or the order of rows changes most results
// below.
class PipeCalcDialogTest : public kxcal_test::CalTablesFixture {
protected:
    void SetUp() override
    {
        CalTablesFixture::SetUp();
        // A failed ASSERT in the base SetUp returns only from that function, so without this check
        // the tables would be written on a half-built fixture.
        if (HasFatalFailure())
            return;
        m_system = OwnSystemFolder();
        const auto calc = m_system / "Addin" / "計算機能";
        // SGP is offered as a pipe kind but gets no SGP-RT.csv below; the test of a failed 再計算
        // depends on that gap.
        WriteTable(calc / "配管管種.csv", L"# 管種,流速係数\nCU,130\nSGP,100\n");
        WriteTable(calc / "配管流量.csv", L"100\n200\n");
        WriteTable(calc / "配管単位圧損.csv", L"800\n500\n");
        WriteTable(calc / "配管許容流速.csv", L"2.0\n1.5\n");
        WriteTable(m_system / "材質" / "CU-RT.csv",
                   L"20|CU|0|0|0|a|b\n25|CU|0|0|0|a|b\n32|CU|0|0|0|a|b\n40|CU|0|0|0|a|b\n");
    }
    // Only queues the action. Nothing reaches a control until RunModal, so the order of the calls
    // is the order in which the user acts.
    static void Set(int control, const wchar_t* text)
    {
        host::InputQueue::Get().Push(host::UiAction{.windowId = pipe::kResource,
                                                    .controlId = control,
                                                    .verb = host::UiVerb::Set,
                                                    .value = std::wstring(text)});
    }
    static void Click(int control)
    {
        host::InputQueue::Get().Push(
            host::UiAction{.windowId = pipe::kResource, .controlId = control});
    }
    // The texts of the message boxes shown so far, in order.
    static std::vector<std::wstring> Messages()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    // The dialog run on the queued actions; its code.
    int Run(cKCcl_Cal& dialog)
    {
        // The calculation object is handed over before the modal loop starts, because the queued
        // clicks calculate while RunModal is running.
        dialog.SetCalc(&m_calc);
        return dialog.RunModal();
    }

    // Constructed with the fixture, before SetUp writes the tables, so the CU sizes can only be
    // read later than its construction.
    cKXCAL_ComFunc m_calc{4};
    std::filesystem::path m_system;
};

TEST_F(PipeCalcDialogTest, CalculateChoosesTheFirstListedSizeThatHoldsAndShowsItsResults)
{
    cKCcl_Cal dialog;
    // 100 L/min of CU at 2.0 m/s: d0 32.57 rounds up to 40 (583.59 Pa/m, 1.326 m/s).
    Click(pipe::kCalculate);
    // 設定 works here only because the calculation queued before it has filled in a size.
    Click(host::kIdOk);
    ASSERT_EQ(Run(dialog), host::kIdOk);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(dialog.GetSize(), 40.0);
    const PipeCalcTexts& texts = dialog.Texts();
    EXPECT_EQ(texts.pipeKind, L"CU") << "the first entries of the tables";
    EXPECT_EQ(texts.flow, L"100");
    EXPECT_EQ(texts.unitLoss, L"800");
    // The text stays as the table has it, "2.0" and not "2".
    EXPECT_EQ(texts.velocity, L"2.0");
    EXPECT_EQ(texts.size, L"40");
    EXPECT_EQ(texts.resultLoss, L"583.59[Pa/m]");
    // Compared as text, so the number format counts as well as the value: six significant digits,
    // then the unit in brackets without a space.
    EXPECT_EQ(texts.resultVelocity, L"1.32629[m/s]");
}

// Each row spoils one field while the others keep their valid first entries, so exactly one
// message is expected per row. Fields come in pairs: empty gives 未設定, a zero, negative or
// non-numeric text gives 不正.
TEST_F(PipeCalcDialogTest, EachInputIsCheckedInTurnAndTheDialogStaysOpen)
{
    struct Case {
        int control;
        const wchar_t* text;
        const wchar_t* message;
    };
    const Case cases[] = {
        {pipe::kFlow, L"", L"流量が未設定です"},
        {pipe::kFlow, L"0", L"流量が不正です"},
        {pipe::kUnitLoss, L"", L"単位圧損が未設定です"},
        {pipe::kUnitLoss, L"-5", L"単位圧損が不正です"},
        {pipe::kVelocity, L"", L"許容流速が未設定です"},
        {pipe::kVelocity, L"abc", L"許容流速が不正です"},
        {pipe::kSize, L"", L"サイズが未設定です"},  // 設定 without a size
        {pipe::kSize, L"0", L"サイズが不正です"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(host::ToUtf8(c.message));
        // Messages() returns all boxes since the last clear; without this the second row would
        // also see the first row's message.
        host::Transcript::Get().Clear();
        cKCcl_Cal dialog;
        // For a size row this first text is overwritten by the calculation, which puts 40 there,
        // so the bad size has to be set a second time after it.
        Set(c.control, c.text);
        const bool sizeCheck = c.control == pipe::kSize;
        if (sizeCheck)
            Click(pipe::kCalculate);  // enables 設定, then the size is emptied
        if (sizeCheck)
            Set(pipe::kSize, c.text);
        // The size is checked by 設定, the three limits and the flow by 計算実行.
        Click(sizeCheck ? host::kIdOk : pipe::kCalculate);
        Click(host::kIdCancel);
        EXPECT_EQ(Run(dialog), host::kIdCancel) << "the message kept the dialog open";
        EXPECT_EQ(Messages(), std::vector<std::wstring>{c.message});
    }
}

TEST_F(PipeCalcDialogTest, WithoutAPipeKindTheCalculationIsRefused)
{
    // Removed before the dialog exists, so its list of kinds is empty and nothing is selected.
    std::filesystem::remove(m_system / "Addin" / "計算機能" / "配管管種.csv");
    cKCcl_Cal dialog;
    Click(pipe::kCalculate);
    Click(host::kIdCancel);
    EXPECT_EQ(Run(dialog), host::kIdCancel);
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"管種が未選択です"});
}

TEST_F(PipeCalcDialogTest, ASizeTheLimitsRuleOutIsReportedAndRecalculateShowsItAnyway)
{
    cKCcl_Cal dialog;
    Click(pipe::kCalculate);      // 40 holds the first entries
    // Size 40 loses 583.59 Pa/m, far above 10, and it is the last listed size, so the search ends
    // without a result.
    Set(pipe::kUnitLoss, L"10");  // no listed size holds this one
    Click(pipe::kCalculate);
    // A typed size breaking both limits still gets its results.
    Set(pipe::kSize, L"25");
    // At 25 the loss of 5702.82 is above 10 and the velocity of 3.39531 above 2.0, yet 再計算 shows
    // both and 設定 accepts the size: neither applies the limits.
    Click(pipe::kRecalculate);
    Click(host::kIdOk);
    ASSERT_EQ(Run(dialog), host::kIdOk);
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"指定条件を満たす径が検索できません"});
    EXPECT_EQ(dialog.GetSize(), 25.0);
    EXPECT_EQ(dialog.Texts().resultLoss, L"5702.82[Pa/m]");
    EXPECT_EQ(dialog.Texts().resultVelocity, L"3.39531[m/s]");
}

TEST_F(PipeCalcDialogTest, RecalculateForAKindWithoutASizeTableSaysSo)
{
    cKCcl_Cal dialog;
    // A kind is chosen from its list with Select and the entry's text, unlike the typed fields,
    // which use Set.
    host::InputQueue::Get().Push(host::UiAction{.windowId = pipe::kResource,
                                                .controlId = pipe::kPipeKind,
                                                .verb = host::UiVerb::Select,
                                                .value = std::wstring(L"SGP")});
    dialog.SetSize(32);  // a size shown: 再計算 is enabled
    Click(pipe::kRecalculate);
    Click(host::kIdCancel);
    EXPECT_EQ(Run(dialog), host::kIdCancel);
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"管種ﾌｧｲﾙの読み込みに失敗しました"});
}

TEST_F(PipeCalcDialogTest, TheKeptTextsComeBackAndAnUnlistedValueIsAddedToItsList)
{
    cKCcl_Cal dialog;
    dialog.SetSize(32);
    // 150 is not in the flow list (100, 200); the other limits are listed, though not as first
    // entries. The results are made-up texts, so they can only come back unchanged if nothing is
    // recalculated.
    dialog.SetTexts({.pipeKind = L"SGP",
                     .flow = L"150",
                     .unitLoss = L"500",
                     .velocity = L"1.5",
                     .size = L"50",
                     .resultLoss = L"1[Pa/m]",
                     .resultVelocity = L"2[m/s]"});
    // No calculation is queued. SGP has no size table, so this also shows that 設定 does not need to
    // load one.
    Click(host::kIdOk);
    ASSERT_EQ(Run(dialog), host::kIdOk) << "設定 is enabled by the kept size";
    const PipeCalcTexts& texts = dialog.Texts();
    EXPECT_EQ(texts.pipeKind, L"SGP");
    EXPECT_EQ(texts.flow, L"150");
    EXPECT_EQ(texts.unitLoss, L"500");
    EXPECT_EQ(texts.velocity, L"1.5");
    EXPECT_EQ(texts.size, L"50") << "the kept text over the last size";
    EXPECT_EQ(texts.resultLoss, L"1[Pa/m]");
    EXPECT_EQ(dialog.GetSize(), 50.0);
}

TEST_F(PipeCalcDialogTest, SetAndRecalculateWaitForASize)
{
    cKCcl_Cal dialog;
    Click(host::kIdOk);  // disabled: refused by the dialog
    // After the refused click the queue is empty, and the modal run then ends as cancelled. No box
    // appears either, unlike 設定 with an emptied size.
    EXPECT_EQ(Run(dialog), host::kIdCancel);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(PipeCalcDialogTest, ADirectRunSetsTheSizeBeforeTheDialogIsSeen)
{
    // The state is shared by the whole module and outlives each dialog, so every row sets all
    // three of its fields again before running.
    kxcal::CalModuleState& state = kxcal::ModuleState();
    struct Case {
        const char* what;
        const wchar_t* unitLoss;  // the first entry of the unit-loss list
        bool guard;
        int result;
        bool guardAfter, switchAfter;
    };
    // Row one finds 40 and keeps switch and picked piece for the caller, raising the guard. In row
    // two 583.59 exceeds 10, and in row three the guard is already up; both clear the switch, the
    // piece and the guard.
    const Case cases[] = {
        {"the size is chosen and set at once", L"800", false, host::kIdOk, true, true},
        {"no size holds: the user takes over", L"10", false, host::kIdCancel, false, false},
        {"the guard stops a second run", L"800", true, host::kIdCancel, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Written before the dialog is built, so the value of this row is its first and only unit
        // loss.
        WriteTable(m_system / "Addin" / "計算機能" / "配管単位圧損.csv", c.unitLoss);
        cKXCAL_ComFunc calc(4);
        state.directRun = true;
        // No piece is drawn for this id; the test only looks at whether it is kept or cleared.
        state.prePicked = host::ObjectId::FromBits(0x100000077);
        state.directRepeatGuard = c.guard;
        cKCcl_Cal dialog;
        dialog.SetCalc(&calc);
        EXPECT_EQ(dialog.RunModal(), c.result) << "nothing queued: only the direct run sets";
        EXPECT_EQ(state.directRepeatGuard, c.guardAfter);
        EXPECT_EQ(state.directRun, c.switchAfter);
        EXPECT_EQ(state.prePicked.IsNull(), !c.switchAfter);
        if (c.result == host::kIdOk)
            EXPECT_EQ(dialog.GetSize(), 40.0);
    }
}

}  // namespace
