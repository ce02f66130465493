/*
 * Runs dialogs from in-memory templates and checks how scripted input, controls and member
 * variables work together. Most tests fill the input queue first and then call RunModal, which
 * works through the entries until one ends the dialog or none is left for it; the others open the
 * dialog modeless and look at its controls directly. The members are loaded into the controls at
 * the start and stored back on OK. The input queue, the transcript, the wait hook and the host
 * root are reached without a dialog object, so they are shared state that outlives any one dialog.
 */
#include "host/ui/dialog.h"

#include "host/base/key_store.h"
#include "host/base/paths.h"
#include "host/ui/button.h"
#include "host/ui/combo_box.h"
#include "host/ui/data_exchange.h"
#include "host/ui/edit_box.h"
#include "host/ui/list_view.h"
#include "host/ui/modeless_dialogs.h"
#include "host/ui/tests/controls_test_support.h"
#include "host/ui/tests/paint_test_support.h"

namespace host::test {
namespace {

constexpr int kNameEdit = 101;
constexpr int kCountEdit = 102;
constexpr int kSizeEdit = 103;
constexpr int kInsulated = 104;
constexpr int kShapeCombo = 105;
constexpr int kRoundRadio = 106;
constexpr int kSquareRadio = 107;

// The group style on Round starts the radio group, and the one on OK ends it. Radio values are
// therefore positions within the group: 0 is Round and 1 is Square.
DialogTemplate DuctTemplate()
{
    const unsigned tab = style::kTabStop;
    return {.id = 500,
            .caption = L"Duct",
            .style = style::kCaption | style::kSysMenu,
            .rectDlu = {0, 0, 200, 120},
            .items = {
                {kNameEdit, L"Edit", L"", {10, 10, 110, 24}, tab},
                {kCountEdit, L"Edit", L"", {10, 30, 60, 44}, tab},
                {kSizeEdit, L"Edit", L"", {70, 30, 120, 44}, tab},
                {kInsulated,
                 L"Button",
                 L"&Insulated",
                 {10, 50, 110, 60},
                 style::kButtonAutoCheckBox | tab},
                {kShapeCombo, L"ComboBox", L"", {10, 64, 110, 120}, style::kComboDropList | tab},
                {kRoundRadio,
                 L"Button",
                 L"Round",
                 {120, 10, 190, 20},
                 style::kButtonAutoRadio | style::kGroup},
                {kSquareRadio, L"Button", L"Square", {120, 22, 190, 32}, style::kButtonAutoRadio},
                {kIdOk,
                 L"Button",
                 L"OK",
                 {90, 100, 140, 114},
                 style::kButtonDefaultPush | tab | style::kGroup},
                {kIdCancel, L"Button", L"Cancel", {145, 100, 195, 114}, tab},
            }};
}

// The members are the dialog's data and the tests read them after the run, when the window is
// already gone. Their initial values differ from those the tests queue, so an unchanged member can
// be told from a stored one.
class DuctDialog : public Dialog {
public:
    using Dialog::Dialog;
    explicit DuctDialog(std::wstring persistKey = {})
        : Dialog(DuctTemplate(), nullptr, std::move(persistKey))
    {
    }
    // The strings are added before the base class's OnInit so that the combo box already has
    // entries when a member's index has to be selected. The order of insertion fixes the indexes:
    // Oval is 2.
    bool OnInit() override
    {
        ComboBox shapes;
        shapes.Bind(Item(kShapeCombo));
        for (const wchar_t* s : {L"Rectangular", L"Round", L"Oval"})
            shapes.AddString(s);
        shapes.Unbind();
        initCalled = true;
        return Dialog::OnInit();
    }
    // One list of calls serves both directions, from members to controls and back. The radio call
    // names just the first button of its group.
    void ExchangeData(DataExchange& dx) override
    {
        dx.Text(kNameEdit, name, 8);
        dx.Int(kCountEdit, count);
        dx.Real(kSizeEdit, sizeMm);
        dx.Check(kInsulated, insulated);
        dx.ComboIndex(kShapeCombo, shape);
        dx.Radio(kRoundRadio, radio);
    }
    std::wstring name = L"D1";
    int count = 2;
    double sizeMm = 150.5;
    int insulated = 0;
    int shape = 0;
    // The second button of the group, so Square is checked when the dialog opens.
    int radio = 1;
    bool initCalled = false;
};

class DialogTest : public ControlsTest {
protected:
    static void Queue(UiAction action)
    {
        InputQueue::Get().Push(std::move(action), {L"test.scr", 1});
    }
    // Control 0 stands for no control, as when closing the dialog. An omitted value leaves the
    // variant at monostate, which suits a plain click.
    static UiAction Act(int control, UiVerb verb,
                        std::variant<std::monostate, int, std::wstring> value = {})
    {
        return UiAction{.controlId = control, .verb = verb, .value = std::move(value)};
    }
};

// The OK click has to be queued last, because it ends the loop and anything behind it would stay
// in the queue. Afterwards the empty queue shows that the dialog used up all seven actions.
TEST_F(DialogTest, QueuedActionsFillTheMembersOnOk)
{
    Queue(Act(kNameEdit, UiVerb::Set, std::wstring(L"SA-123456789")));
    Queue(Act(kCountEdit, UiVerb::Set, 7));
    // The blanks around the number are deliberate: reading a real number has to accept them.
    Queue(Act(kSizeEdit, UiVerb::Set, std::wstring(L" 200.25 ")));
    // This control is found by its label instead of its id. The label is \"&Insulated\", so the
    // match ignores both the ampersand and the case.
    Queue(UiAction{.controlText = L"insulated", .verb = UiVerb::Check, .value = 1});
    // Selecting by text ignores case as well; \"oval\" finds the third entry, index 2.
    Queue(Act(kShapeCombo, UiVerb::Select, std::wstring(L"oval")));
    Queue(Act(kRoundRadio, UiVerb::Click));
    Queue(Act(kIdOk, UiVerb::Click));
    DuctDialog dialog;
    EXPECT_EQ(dialog.RunModal(), kIdOk);
    EXPECT_TRUE(dialog.initCalled);
    EXPECT_EQ(dialog.name, L"SA-12345");  // the edit box was limited to 8
    EXPECT_EQ(dialog.count, 7);
    EXPECT_DOUBLE_EQ(dialog.sizeMm, 200.25);
    EXPECT_EQ(dialog.insulated, 1);
    EXPECT_EQ(dialog.shape, 2);
    EXPECT_EQ(dialog.radio, 0);
    EXPECT_TRUE(dialog.Handle().IsNull());
    EXPECT_TRUE(InputQueue::Get().IsEmpty());
}

// A list of parts with check boxes; OK keeps which rows were ticked.
class PartsDialog : public Dialog {
public:
    static constexpr int kParts = 110;
    PartsDialog()
        : Dialog({.id = 501,
                  .caption = L"Parts",
                  .style = style::kCaption | style::kSysMenu,
                  .rectDlu = {0, 0, 200, 120},
                  .items = {{kParts,
                             std::wstring(kListViewClass),
                             L"",
                             {4, 4, 196, 90},
                             style::kListViewReport | style::kTabStop},
                            {kIdOk, L"Button", L"OK", {90, 100, 140, 114}, style::kTabStop}}})
    {
    }
    bool OnInit() override
    {
        ListView list;
        list.Bind(Item(kParts));
        list.SetExtendedStyle(style::kListViewExCheckBoxes);
        list.InsertColumn(0, L"Part", 120);
        for (const wchar_t* part : {L"VALVE", L"ELBOW", L"TEE"})
            list.InsertItem(list.Count(), part);
        list.Unbind();
        return Dialog::OnInit();
    }
    // The ticks are read before the base class accepts, since the list is gone once the dialog has
    // ended. Rows are appended and never cleared, so a dialog object is good for one accepted run;
    // the test makes a new one for its second.
    void OnAccept() override
    {
        ListView list;
        list.Bind(Item(kParts));
        for (int row = 0; row < list.Count(); ++row)
            ticked.push_back(list.IsChecked(row));
        list.Unbind();
        Dialog::OnAccept();
    }
    std::vector<bool> ticked;
};

// A row can be named by its text, ignoring case, or by its index. \"tee\" is row 2 and index 0 is
// VALVE, so ELBOW between them stays unticked.
TEST_F(DialogTest, ACheckWithARowTicksThatRowOfAList)
{
    UiAction byText = Act(PartsDialog::kParts, UiVerb::Check, 1);
    byText.row = std::wstring(L"tee");
    UiAction byIndex = Act(PartsDialog::kParts, UiVerb::Check, 1);
    byIndex.row = 0;
    // The copy keeps the row and changes just the value, where 0 means untick.
    UiAction untick = byText;
    untick.value = 0;
    Queue(byText);
    Queue(byIndex);
    Queue(Act(kIdOk, UiVerb::Click));
    PartsDialog dialog;
    EXPECT_EQ(dialog.RunModal(), kIdOk);
    EXPECT_EQ(dialog.ticked, (std::vector<bool>{true, false, true}));

    // The tick has to come first: without it an untick that did nothing would pass too.
    Queue(byText);
    Queue(untick);
    Queue(Act(kIdOk, UiVerb::Click));
    PartsDialog again;
    EXPECT_EQ(again.RunModal(), kIdOk);
    EXPECT_EQ(again.ticked, (std::vector<bool>{false, false, false}));
}

// The dialog is modeless so that the action's status and message come straight back to the test.
// The action finds its dialog by the caption.
TEST_F(DialogTest, ACheckOfARowTheListDoesNotHoldIsRefused)
{
    UiAction missing = Act(PartsDialog::kParts, UiVerb::Check, 1);
    missing.windowCaption = L"Parts";
    missing.row = std::wstring(L"PUMP");
    PartsDialog dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    std::wstring problem;
    EXPECT_EQ(ActOnModelessDialog(missing, &problem), Status::Refused);
    EXPECT_EQ(problem, L"dialog \"Parts\": control 110 refused the action");
    ListView list;
    // The rows are inspected after the refusal to show that a failed lookup does not tick some
    // other row.
    ASSERT_TRUE(list.Bind(dialog.Item(PartsDialog::kParts)));
    for (int row = 0; row < list.Count(); ++row)
        EXPECT_FALSE(list.IsChecked(row)) << row;
    list.Unbind();
    dialog.End(kIdCancel);
}

TEST_F(DialogTest, InitLoadsTheMembersIntoTheControls)
{
    DuctDialog dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_EQ(dialog.Item(kNameEdit).Text(), L"D1");
    EXPECT_EQ(dialog.Item(kCountEdit).Text(), L"2");
    EXPECT_EQ(dialog.Item(kSizeEdit).Text(), L"150.5");
    EXPECT_EQ(Send(dialog.Item(kSquareRadio), msg::kButtonGetCheck), kChecked);
    EXPECT_EQ(dialog.Item(kShapeCombo).Text(), L"Rectangular");
    // The name edit is the first item with a tab stop, and no control asked for the focus.
    EXPECT_EQ(FocusedWindow(), dialog.Item(kNameEdit));
    // 200 x 120 dialog units at the 6 x 17 base units of the 8 pt dialog font as drawn.
    ASSERT_EQ(DialogBaseUnits(dialog.Template()), (SizePx{6, 17}));
    EXPECT_EQ(dialog.Handle().ClientRect(), (RectPx{0, 0, 300, 255}));
    // From {90, 100, 140, 114}: 90 * 6 / 4 = 135, 100 * 17 / 8 = 212.5 gives 212, 140 * 6 / 4 =
    // 210, and 114 * 17 / 8 = 242.25 gives 242.
    EXPECT_EQ(dialog.Item(kIdOk).PlacedRect(), (RectPx{135, 212, 210, 242}));
    dialog.End(kIdOk);
    EXPECT_TRUE(dialog.Handle().IsNull());
}

// The 9 reaches the edit box but not the member, because the controls are stored back on OK and
// not on cancel.
TEST_F(DialogTest, CancelLeavesTheMembersAlone)
{
    Queue(Act(kCountEdit, UiVerb::Set, 9));
    Queue(Act(0, UiVerb::Close, kIdCancel));
    DuctDialog dialog;
    EXPECT_EQ(dialog.RunModal(), kIdCancel);
    EXPECT_EQ(dialog.count, 2);
}

// With no user to wait for, a modal loop that runs out of input has to end by itself, and it does
// so as a cancel. Typed text is not an entry for the dialog, so it does not keep the loop going
// and is left for whoever reads it next.
TEST_F(DialogTest, DryQueueEndsWithCancelAndOtherInputStaysQueued)
{
    {
        DuctDialog dialog;
        EXPECT_EQ(dialog.RunModal(), kIdCancel);
    }
    InputQueue::Get().Push(TypedText{L"LINE"});
    DuctDialog dialog;
    EXPECT_EQ(dialog.RunModal(), kIdCancel);
    EXPECT_EQ(InputQueue::Get().Size(), 1u);
}

// The first OK fails on \"12x\" and leaves the loop running, so the two actions behind it still
// reach the same dialog. The message box finds no answer of its own at the front of the queue and
// closes by default without taking the waiting edit action.
TEST_F(DialogTest, BadNumberShowsAMessageBoxAndKeepsTheDialogOpen)
{
    Queue(Act(kSizeEdit, UiVerb::Set, std::wstring(L"12x")));
    Queue(Act(kIdOk, UiVerb::Click));  // refused: the dialog stays
    Queue(Act(kSizeEdit, UiVerb::Set, std::wstring(L"12.5")));
    Queue(Act(kIdOk, UiVerb::Click));
    DuctDialog dialog;
    EXPECT_EQ(dialog.RunModal(), kIdOk);
    EXPECT_DOUBLE_EQ(dialog.sizeMm, 12.5);
    ASSERT_EQ(Transcript::Get().MessageBoxes().size(), 1u);
    EXPECT_EQ(Transcript::Get().MessageBoxes()[0].text, L"Enter a number.");
    EXPECT_EQ(Transcript::Get().MessageBoxes()[0].caption, L"Duct");
}

// The bad action is used up and written to the transcript, and the loop goes on to the OK click
// behind it.
TEST_F(DialogTest, ActionOnAMissingControlIsReportedWithItsLine)
{
    Queue(Act(999, UiVerb::Click));
    Queue(Act(kIdOk, UiVerb::Click));
    DuctDialog dialog;
    EXPECT_EQ(dialog.RunModal(), kIdOk);
    EXPECT_NE(Transcript::Get().Text().find(L"test.scr:1: dialog \"Duct\": no control 999"),
              std::wstring::npos);
}

TEST_F(DialogTest, EnterPressesTheDefaultButtonAndEscapeCancels)
{
    InputQueue::Get().Push(UiAction{.controlId = kCountEdit, .verb = UiVerb::Set, .value = 5});
    // 0x0D is the Enter key. It names no window and so goes to the running dialog, where it
    // presses the default button.
    InputQueue::Get().Push(KeyPress{.virtualKey = 0x0D});
    DuctDialog accepted;
    EXPECT_EQ(accepted.RunModal(), kIdOk);
    EXPECT_EQ(accepted.count, 5);

    InputQueue::Get().Push(UiAction{.controlId = kCountEdit, .verb = UiVerb::Set, .value = 6});
    // 0x1B is Escape. The window name is matched to the caption without regard to case, so
    // \"duct\" finds this dialog.
    InputQueue::Get().Push(KeyPress{.virtualKey = 0x1B, .window = L"duct"});
    InputQueue::Get().Push(KeyPress{.virtualKey = 0x1B, .window = L"Elsewhere"});
    DuctDialog cancelled;
    EXPECT_EQ(cancelled.RunModal(), kIdCancel);
    EXPECT_EQ(cancelled.count, 2);
    EXPECT_EQ(InputQueue::Get().Size(), 1u);  // the key for another window stays
}

// An edit box that keeps every key, as in-place cell editors do; it counts the Enters it gets.
class KeepsEveryKey : public EditBox {
public:
    int enters = 0;
    LResult OnMessage(Message& m) override
    {
        // A dialog asks the focused control for this code before it treats Enter as its own;
        // claiming all keys makes the key arrive below as a key press.
        if (m.id == msg::kGetDialogCode)
            return dialog_code::kWantAllKeys;
        if (m.id == msg::kKeyDown && m.wParam == 0x0D)
            ++enters;
        return Default(m);
    }
};

// The loop's first wait queues the Enter, which the edit box keeps, so the dialog stays open. At
// the second wait nothing is queued and the loop ends as a cancel. That makes two waits, one Enter
// counted and no OK.
TEST_F(DialogTest, AQueuedEnterGoesToAFocusedControlThatKeepsEveryKey)
{
    KeepsEveryKey keeper;
    int waits = 0;
    // The controls do not exist until RunModal creates them, so binding and focusing have to
    // happen from inside the loop. The hook refers to this test's locals, which is why it is
    // cleared again before they go away.
    SetModalDialogWaitHook([&](Dialog& dialog) {
        if (waits++ == 0) {
            ASSERT_TRUE(keeper.Bind(dialog.Item(kNameEdit)));
            (void)dialog.Item(kNameEdit).TakeFocus();
            InputQueue::Get().Push(KeyPress{.virtualKey = 0x0D});
        }
    });
    DuctDialog dialog;
    EXPECT_EQ(dialog.RunModal(), kIdCancel) << "the Enter did not press OK";
    SetModalDialogWaitHook({});
    EXPECT_EQ(keeper.enters, 1);
    EXPECT_EQ(waits, 2);
}

TEST_F(DialogTest, BindsControlObjects)
{
    struct Bound : DuctDialog {
        void ExchangeData(DataExchange& dx) override
        {
            // The exchange binds the object to the control, so it is usable as soon as the dialog
            // has been created.
            dx.Control(kInsulated, insulatedBox);
            DuctDialog::ExchangeData(dx);
        }
        Button insulatedBox;
    } dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_EQ(dialog.insulatedBox.Handle(), dialog.Item(kInsulated));
    dialog.insulatedBox.Click();
    EXPECT_EQ(dialog.insulatedBox.Check(), kChecked);
}

// Three dialogs share one key: the first is moved and closed, the second runs and is cancelled
// without losing the saved place, and the third has to open there. The host root points at the
// test output meanwhile and is put back on the last line.
TEST_F(DialogTest, PersistKeyKeepsThePositionForNextTime)
{
    const auto previousRoot = HostRoot();
    SetHostRoot(paint_test::OutputDir() / "root");
    {
        DuctDialog first(L"Software\\Kx\\Dialogs\\Duct");
        ASSERT_TRUE(first.CreateModeless());
        EXPECT_EQ(first.Handle().ScreenRect().TopLeft(), (PointPx{0, 0}));
        // The negative top is chosen on purpose, as it has to survive being stored in an unsigned
        // value.
        first.Handle().Place(MakeRectPx({140, -30}, first.Handle().ScreenRect().Size()));
        first.End(kIdOk);
    }
    DuctDialog second(L"Software\\Kx\\Dialogs\\Duct");
    EXPECT_EQ(second.RunModal(), kIdCancel);  // nothing queued
    const auto key = KeyStore::Get().OpenKey(KeyHive::CurrentUser, L"Software\\Kx\\Dialogs\\Duct");
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(key->ReadDword(L"Left"), 140u);
    // -30 is stored as 4294967266, and the cast turns it back. A missing value would read as 0 and
    // fail the comparison.
    EXPECT_EQ(static_cast<std::int32_t>(key->ReadDword(L"Top").value_or(0)), -30);
    DuctDialog third(L"Software\\Kx\\Dialogs\\Duct");
    ASSERT_TRUE(third.CreateModeless());
    EXPECT_EQ(third.Handle().ScreenRect().TopLeft(), (PointPx{140, -30}));
    third.End(kIdCancel);
    SetHostRoot(previousRoot);
}

}  // namespace
}  // namespace host::test
