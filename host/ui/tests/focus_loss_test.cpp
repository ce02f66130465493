// Text fields that lose the focus tell their parent, and a scripted "set" ends with that
// notification, as a user leaving the field ends it, while keys that follow still reach it.
#include "host/ui/combo_box.h"
#include "host/ui/dialog.h"
#include "host/ui/edit_box.h"
#include "host/ui/input_queue.h"
#include "host/ui/tests/controls_test_support.h"

#include <string>

namespace host::test {
namespace {

using FocusLossTest = ControlsTest;

TEST_F(FocusLossTest, EachTextFieldTellsItsParentWhenTheFocusMovesOn)
{
    struct Case {
        const char* what;
        std::wstring_view className;
        unsigned style;
        int code;
    };
    const Case cases[] = {
        {"an edit box", kEditClass, 0, notify::kEditKillFocus},
        {"an editable combo box", kComboBoxClass, style::kComboDropDown, notify::kComboKillFocus},
        {"a drop list", kComboBoxClass, style::kComboDropList, notify::kComboKillFocus},
        {"an extended combo box", kComboBoxExClass, style::kComboDropDown,
         notify::kComboKillFocus},
    };
    // A button gives the focus somewhere to go, and by not being a text field it adds no
    // notification of its own kind.
    const WindowHandle other = Make(kButtonClass, 99, 0, L"other", {200, 10, 260, 30});
    int id = 20;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case gets a fresh field with its own id, 21 to 24, so a notification from an
        // earlier field cannot pass for this one.
        const WindowHandle field = Make(c.className, ++id, c.style);
        field.TakeFocus();
        MessageLog().clear();
        EXPECT_TRUE(Commands().empty()) << "taking the focus says nothing";
        other.TakeFocus();
        EXPECT_EQ(Commands(), (std::vector<CommandSeen>{{id, c.code}}));
        MessageLog().clear();
        // The button already has the focus, so this moves nothing and no field may speak again.
        other.TakeFocus();
        EXPECT_TRUE(Commands().empty()) << "only the field that had the focus speaks";
    }
}

TEST_F(FocusLossTest, AParentThatDestroysTheFieldOnHearingItIsSafe)
{
    // An in-place editor ends that way: the parent takes the text and destroys the field.
    const WindowHandle field = Make(kEditClass, 31);
    const WindowHandle other = Make(kButtonClass, 32, 0, L"other", {200, 10, 260, 30});
    field.TakeFocus();
    // The parent's procedure is replaced to destroy the field in the middle of the change of
    // focus, while the field's own handling of the loss is still running. That code must not touch
    // the field once the notification returns.
    const WindowProc previous = m_parent.ReplaceProcedure(
        [](WindowHandle w, MessageId id, WParam wParam, LParam lParam) -> LResult {
            // A command carries the notification code in the high word of wParam and the control's
            // id in the low word.
            if (id == msg::kCommand && HighWord(wParam) == notify::kEditKillFocus)
                w.Child(static_cast<int>(LowWord(wParam))).Destroy();
            return RecordingProc(w, id, wParam, lParam);
        });
    other.TakeFocus();
    EXPECT_FALSE(field.Exists());
    // The change of focus must still finish at the button, although the window losing it died on
    // the way.
    EXPECT_EQ(FocusedWindow(), other);
    m_parent.ReplaceProcedure(previous);
}

constexpr int kWidthEdit = 101;
constexpr int kLevelCombo = 102;
constexpr int kKindDropList = 103;

// Writes down the commands its fields send, in order.
class FieldsDialog : public Dialog {
public:
    FieldsDialog()
        : Dialog({.id = 700,
                  .caption = L"Fields",
                  .style = style::kCaption,
                  .rectDlu = {0, 0, 160, 80},
                  .items = {
                      {kWidthEdit, L"Edit", L"", {10, 10, 70, 24}, style::kTabStop},
                      {kLevelCombo, L"ComboBox", L"", {80, 10, 150, 70},
                       style::kComboDropDown | style::kTabStop},
                      {kKindDropList, L"ComboBox", L"", {10, 30, 70, 70},
                       style::kComboDropList | style::kTabStop},
                  }})
    {
    }
    bool OnInit() override
    {
        // Fills the lists before the base class runs its own part. The drop list needs "200" among
        // its items, since it can only pick what it holds.
        for (const int id : {kLevelCombo, kKindDropList})
            for (const wchar_t* item : {L"100", L"200"})
                Send(Item(id), msg::kComboAddString, 0, LParamFromPointer(item));
        return Dialog::OnInit();
    }
    LResult OnMessage(Message& m) override
    {
        // Commands with id 0 come from none of the fields and are left out.
        if (m.id == msg::kCommand && LowWord(m.wParam) != 0)
            seen.push_back({static_cast<int>(LowWord(m.wParam)),
                            static_cast<int>(static_cast<std::int16_t>(HighWord(m.wParam))),
                            Item(static_cast<int>(LowWord(m.wParam))).Text()});
        return Dialog::OnMessage(m);
    }
    // Holds the text as well as the code, because a parent reads the field on hearing from it: the
    // new value must be in place by then.
    struct Seen {
        int id;
        int code;
        std::wstring text;  // the field's text when it spoke
        friend bool operator==(const Seen&, const Seen&) = default;
    };
    std::vector<Seen> seen;
};

TEST_F(FocusLossTest, AScriptedSetEndsWithTheFieldsFocusLossNotification)
{
    FieldsDialog dialog;
    ASSERT_TRUE(dialog.CreateModeless());
    // Sends an action the way a script does, naming the window by its caption and the field by its
    // id.
    const auto act = [&](int id, UiVerb verb, std::wstring value) {
        return dialog.ApplyAction(
            UiAction{.windowCaption = L"Fields", .controlId = id, .verb = verb, .value = value});
    };
    ASSERT_TRUE(act(kWidthEdit, UiVerb::Set, L"450"));
    // "250" is not in the list, which an editable combo box accepts as typed text: it reports an
    // edit change, not a selection.
    ASSERT_TRUE(act(kLevelCombo, UiVerb::Set, L"250"));
    ASSERT_TRUE(act(kKindDropList, UiVerb::Set, L"200"));  // a drop list only picks
    using Seen = FieldsDialog::Seen;
    // The two fields that take typed text report the change and then the loss of focus. The drop
    // list reports only its selection, so its loss of focus is still to come.
    const std::vector<Seen> expected = {
        {kWidthEdit, notify::kEditChange, L"450"},
        {kWidthEdit, notify::kEditKillFocus, L"450"},
        {kLevelCombo, notify::kComboEditChange, L"250"},
        {kLevelCombo, notify::kComboKillFocus, L"250"},
        {kKindDropList, notify::kComboSelChange, L"200"},
    };
    // The focus really moved from field to field between the three actions. Had that also
    // notified, the edit box and the editable combo box would each show a second loss of focus
    // here.
    EXPECT_EQ(dialog.seen, expected) << "each field's real loss of the focus said nothing more";
    dialog.seen.clear();
    ASSERT_TRUE(act(kWidthEdit, UiVerb::Set, L"500"));
    EXPECT_EQ(FocusedWindow(), dialog.Item(kWidthEdit)) << "keys that follow reach the field";
    // The scripted set left the focus on the edit box, so this call moves nothing and the next
    // character goes in behind "500".
    dialog.Item(kWidthEdit).TakeFocus();
    Send(dialog.Item(kWidthEdit), msg::kChar, L'0');  // typed into again after leaving
    // Typing made a new change after the announced loss, so this real loss must speak again, or
    // the parent would keep "500" and miss "5000".
    dialog.Item(kLevelCombo).TakeFocus();
    // The drop list comes first: its loss of focus was not announced by the earlier set, and it
    // happens when the next action moves to the edit box.
    const std::vector<Seen> again = {
        {kKindDropList, notify::kComboKillFocus, L"200"},  // a drop list is left for real
        {kWidthEdit, notify::kEditChange, L"500"},
        {kWidthEdit, notify::kEditKillFocus, L"500"},
        {kWidthEdit, notify::kEditChange, L"5000"},
        {kWidthEdit, notify::kEditKillFocus, L"5000"},
    };
    EXPECT_EQ(dialog.seen, again);
    dialog.End(kIdCancel);
}

}  // namespace
}  // namespace host::test
