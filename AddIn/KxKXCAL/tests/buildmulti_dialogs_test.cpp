// The building-multi sizing and capacity dialogs as a user fills them: the capacity list's
// choice for the current capacity, the capacity checks, the size table that must be chosen, the
// symbol typed into the "記号" box, and 確認表示削除 whose selection is cancelled.
#include "AddIn/KxKXCAL/app/module_state.h"
#include "AddIn/KxKXCAL/buildmulti/buildmulti_command.h"
#include "AddIn/KxKXCAL/buildmulti/capacity_dialog.h"
#include "AddIn/KxKXCAL/buildmulti/sizing_dialog.h"
#include "AddIn/KxKXCAL/tests/buildmulti_fixture.h"

#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/messages.h"

namespace {

namespace bmids = kxcal::buildmulti_ids;
namespace capids = kxcal::capacity_ids;
namespace bmcode = kxcal::buildmulti_code;

// These dialogs are modal, so a case queues its clicks and texts first and then runs the dialog,
// whose loop takes them in order. When the queue runs dry the loop ends as if the window were
// closed.
class BuildMultiDialogsTest : public kxcal_test::BuildMultiFixture {
protected:
    void TearDown() override
    {
        // The hook holds a reference to a local of the case that set it. Removing it here keeps it
        // from being called later, even when a case stops early at a failure.
        host::SetModalDialogWaitHook({});
        BuildMultiFixture::TearDown();
    }
    static void Push(host::UiAction action) { host::InputQueue::Get().Push(std::move(action)); }
    static void Click(int dialog, int control)
    {
        Push(host::UiAction{.windowId = dialog, .controlId = control});
    }
    static void Set(int dialog, int control, const wchar_t* text)
    {
        Push(host::UiAction{.windowId = dialog,
                            .controlId = control,
                            .verb = host::UiVerb::Set,
                            .value = std::wstring(text)});
    }
    static std::vector<std::wstring> Boxes()
    {
        std::vector<std::wstring> texts;
        for (const auto& box : host::Transcript::Get().MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    // The combo box's selected index and shown text when the dialog first waits for input.
    struct ComboState {
        // -2 means not looked at yet; -1 cannot serve for that, since it is the combo box's own
        // answer for no selection.
        int selection = -2;
        std::wstring text;
    };
    // Reads the box inside the modal loop, the one moment when the dialog exists and is filled but
    // no input has reached it, then queues OK so that the loop ends. The caller's state must
    // outlive the hook.
    static void WatchCombo(int control, ComboState& seen)
    {
        host::SetModalDialogWaitHook([control, &seen](host::Dialog& dialog) {
            // Only the first wait counts. A later one must not overwrite the reading or queue a
            // second OK, which would be left over for the next dialog.
            if (seen.selection != -2)
                return;
            const host::WindowHandle box = dialog.Item(control);
            seen.selection = static_cast<int>(host::Send(box, host::msg::kComboGetCurSel));
            seen.text = box.Text();
            // The id comes from the dialog that is waiting, so the helper serves both the sizing
            // and the capacity dialog.
            host::InputQueue::Get().Push(
                host::UiAction{.windowId = dialog.Template().id, .controlId = host::kIdOk});
        });
    }
};

TEST_F(BuildMultiDialogsTest, TheCapacityListShowsTheCurrentCapacity)
{
    struct Case {
        double capacity;
        int selection;  // -1: none, the text typed into the field
        const wchar_t* shown;
    };
    // The fixture's indoor list is 2.8, 4.5, 5.6, 9.0, so 5.6 sits at index 2, 7.1 is absent and
    // goes in as text, and a capacity of 0 falls back to index 0.
    const Case cases[] = {
        {5.6, 2, L"5.6"},   // listed: selected
        {7.1, -1, L"7.1"},  // not listed: in the edit field
        {0.0, 0, L"2.8"},   // none: the first item
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.capacity);
        cKXCAL_ComFunc calc(5);
        cKBms_SetUpYouryou dialog;
        dialog.SetKindAndCalculation(1, &calc);
        dialog.SetCapacity(c.capacity);
        ComboState seen;
        WatchCombo(capids::kCapacity, seen);
        EXPECT_EQ(dialog.RunModal(), bmcode::kSetCapacity);
        EXPECT_EQ(seen.selection, c.selection);
        EXPECT_EQ(seen.text, c.shown);
        // OK takes what the box shows, so the case that started from 0 comes back as 2.8.
        EXPECT_EQ(dialog.GetCapacity(), c.capacity > 0 ? c.capacity : 2.8);
        // The state watched in this pass ends with the pass, so the hook has to go first.
        host::SetModalDialogWaitHook({});
    }
}

// All three attempts are queued before one RunModal call. The empty text and -3 each bring a
// message and leave the dialog open for the next pair, and 4.5 is accepted.
TEST_F(BuildMultiDialogsTest, AnEmptyOrNonPositiveCapacityKeepsTheDialogOpen)
{
    cKXCAL_ComFunc calc(5);
    cKBms_SetUpYouryou dialog;
    dialog.SetKindAndCalculation(1, &calc);
    Set(capids::kResource, capids::kCapacity, L"");
    Click(capids::kResource, host::kIdOk);
    Set(capids::kResource, capids::kCapacity, L"-3");
    Click(capids::kResource, host::kIdOk);
    Set(capids::kResource, capids::kCapacity, L"4.5");
    Click(capids::kResource, host::kIdOk);
    EXPECT_EQ(dialog.RunModal(), bmcode::kSetCapacity);
    EXPECT_EQ(Boxes(), (std::vector<std::wstring>{L"容量が未設定です。", L"容量が不正です。"}));
    EXPECT_EQ(dialog.GetCapacity(), 4.5);

    // These two buttons leave with their own code and no capacity check, although nothing was
    // entered.
    const std::pair<int, int> others[] = {{capids::kPick, bmcode::kPickCapacity},
                                          {capids::kBack, bmcode::kBack}};
    for (const auto& [button, result] : others) {
        cKBms_SetUpYouryou again;
        Click(capids::kResource, button);
        EXPECT_EQ(again.RunModal(), result);
        EXPECT_EQ(again.EndCode(), result);
    }
    cKBms_SetUpYouryou closed;
    (void)closed.RunModal();  // nothing queued: the loop ends as if the window were closed
    // A closed window has an end code of its own, so a caller can tell it from the buttons.
    EXPECT_EQ(closed.EndCode(), bmcode::kClosed);
}

TEST_F(BuildMultiDialogsTest, RunTakesTheChosenTableAndItsThreeSizeTables)
{
    cKXCAL_ComFunc calc(5);
    CalRefrigerantSettings settings;
    // Set beforehand to a value that the dialog must carry through unchanged.
    settings.capacity = 7.1;
    Set(bmids::kResource, bmids::kTableList, L"別表");
    Click(bmids::kResource, host::kIdOk);
    EXPECT_EQ(kxcal::ShowBuildMultiDialog(calc, settings), bmcode::kRun);
    EXPECT_EQ(settings.unitKind, 1);
    EXPECT_EQ(settings.tableName, L"別表");
    // The 別表 row names the three-pipe table in all three of its columns, unlike 標準, so a mix-up of
    // the rows would show here.
    EXPECT_EQ(settings.tableTexts,
              (std::array<std::wstring, 3>{kxcal_test::kThreePipeTable, kxcal_test::kThreePipeTable,
                                           kxcal_test::kThreePipeTable}));
    EXPECT_EQ(settings.startSymbol, L"1") << "the only item of a first step";
    EXPECT_EQ(settings.capacity, 7.1) << "the record's capacity is kept";
    // The index counts from zero and skips the file's comment line: 標準 is 0 and 別表 is 1.
    EXPECT_EQ(kxcal::BuildMulti().remembered.tableIndex, 1);
}

TEST_F(BuildMultiDialogsTest, TheRememberedValuesComeBackIntoTheControls)
{
    cKXCAL_ComFunc calc(5);
    cKBms_SizeingDlg dialog;
    dialog.SetCalculation(&calc);
    // Button, table and symbol all differ from what a first step gives (kind 1, 標準, "1"), so a
    // value that was not restored would show.
    dialog.SetRemembered({.unitButton = 1, .tableIndex = 1, .symbol = L"B", .checkBox = 0});
    Click(bmids::kResource, host::kIdOk);
    (void)dialog.RunModal();
    EXPECT_EQ(dialog.EndCode(), bmcode::kRun);
    const CalRefrigerantSettings& read = dialog.Settings();
    // The remembered button counts from 0 and the unit kind from 1, so button 1 gives kind 2.
    EXPECT_EQ(read.unitKind, 2) << "室外機";
    EXPECT_EQ(read.tableName, L"別表") << "the list keeps the indoor tables";
    EXPECT_EQ(read.startSymbol, L"B") << "added to the box and selected";
    EXPECT_FALSE(kxcal::ModuleState().checkDisplay);
    const kxcal::BuildMultiRemembered kept = dialog.GetRemembered();
    EXPECT_EQ(kept.unitButton, 1);
    EXPECT_EQ(kept.tableIndex, 1);
    EXPECT_EQ(kept.checkBox, 0);
}

TEST_F(BuildMultiDialogsTest, WithoutASizeTableTheRunSaysSoAndKeepsThePreviousRecord)
{
    // SetUp has already written the file, so it is removed here, before the dialog reads its table
    // list.
    std::filesystem::remove(System() / "Addin" / "計算機能" / "室内機冷媒管サイズテーブル.csv");
    cKXCAL_ComFunc calc(5);
    // Starts from a filled record, so that a table name or text wiped by the dialog would be
    // noticed.
    CalRefrigerantSettings settings = m_settings;
    Click(bmids::kResource, host::kIdOk);
    // The code is still kRun although no table was chosen. Only the message and the untouched
    // table fields tell this apart from a normal run.
    EXPECT_EQ(kxcal::ShowBuildMultiDialog(calc, settings), bmcode::kRun);
    EXPECT_EQ(Boxes(), std::vector<std::wstring>{L"配管サイズテーブルが未設定です"});
    EXPECT_EQ(settings.tableName, m_settings.tableName);
    EXPECT_EQ(settings.tableTexts, m_settings.tableTexts);
}

TEST_F(BuildMultiDialogsTest, ATypedSymbolJoinsTheListForTheRestOfTheRun)
{
    cKXCAL_ComFunc calc(5);
    CalRefrigerantSettings settings;
    Set(bmids::kResource, bmids::kSymbol, L"A");
    Click(bmids::kResource, host::kIdOk);
    EXPECT_EQ(kxcal::ShowBuildMultiDialog(calc, settings), bmcode::kRun);
    EXPECT_EQ(settings.startSymbol, L"A");
    // The list lives in the module-wide state and not in the dialog, which is why the next dialog
    // can offer the typed symbol.
    EXPECT_EQ(kxcal::BuildMulti().symbols, (std::vector<std::wstring>{L"1", L"A"}));

    // The next step of the run offers both; its first item is selected, the remembered one wins.
    kxcal::BuildMulti().remembered.symbol.clear();
    ComboState seen;
    // No click is queued for this step, because the hook queues OK itself.
    WatchCombo(bmids::kSymbol, seen);
    EXPECT_EQ(kxcal::ShowBuildMultiDialog(calc, settings), bmcode::kRun);
    EXPECT_EQ(seen.selection, 0);
    EXPECT_EQ(settings.startSymbol, L"1");
    // Confirming "1", which is already listed, must not add it a second time.
    EXPECT_EQ(kxcal::BuildMulti().symbols.size(), 2u);
}

TEST_F(BuildMultiDialogsTest, EraseChecksWithTheSelectionCancelledLeavesTheDrawingAndShowsAgain)
{
    const host::ObjectId pipe = Run(1, L"CU");
    // Counted inside a lambda so that the model space is closed again before the dialog runs.
    const std::size_t before = [&] {
        auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
        return space->EntityIds().size();
    }();
    cKXCAL_ComFunc calc(5);
    CalRefrigerantSettings settings;
    // The order matters: the click starts the erasing, whose selection then takes the Escape as
    // its own input.
    Click(bmids::kResource, bmids::kEraseChecks);
    host::InputQueue::Get().Push(host::EscapeKey{});  // the check-text selection
    EXPECT_EQ(kxcal::ShowBuildMultiDialog(calc, settings), bmcode::kShowAgain);
    auto space = host::OpenForRead<host::BlockRecord>(Db().ModelSpaceId());
    EXPECT_EQ(space->EntityIds().size(), before);
    // Checked on the pipe itself, since an equal count of ids does not show that the entity is
    // still unerased.
    EXPECT_FALSE(host::OpenForRead<host::Entity>(pipe)->IsErased());
}

TEST_F(BuildMultiDialogsTest, EachButtonEndsWithItsCode)
{
    const std::pair<int, int> buttons[] = {
        {bmids::kNumber, bmcode::kNumber},
        {bmids::kConfirm, bmcode::kConfirm},
        {bmids::kCapacityCheck, bmcode::kCapacityCheck},
        {bmids::kCancel, bmcode::kLeave},
        {bmids::kCapacitySetting, bmcode::kCapacityMode},
    };
    for (const auto& [button, result] : buttons) {
        SCOPED_TRACE(button);
        // Made anew for each button, so that the capacity mode set by one pass cannot show up in
        // the next.
        cKXCAL_ComFunc calc(5);
        CalRefrigerantSettings settings;
        Click(bmids::kResource, button);
        EXPECT_EQ(kxcal::ShowBuildMultiDialog(calc, settings), result);
        // Only the capacity setting button switches the mode to 1; the other four leave it at 0.
        EXPECT_EQ(settings.capacityMode, button == bmids::kCapacitySetting ? 1 : 0);
    }
}

}  // namespace
