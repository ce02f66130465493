// Ranged data exchange: a value outside the range is refused with the framework's message, the
// control gets the focus back, its member keeps its value and the dialog stays open; the bounds
// themselves are accepted.
#include "host/ui/button.h"
#include "host/ui/data_exchange.h"
#include "host/ui/dialog.h"
#include "host/ui/dialogs.h"
#include "host/ui/tests/controls_test_support.h"

#include <string>

namespace host::test {
namespace {

constexpr int kRangeScaleEdit = 201;
constexpr int kRangeCountEdit = 202;

DialogTemplate DataExchangeRangeTemplate()
{
    const unsigned tab = style::kTabStop;
    return {.id = 510,
            .caption = L"Scale",
            .style = style::kCaption | style::kSysMenu,
            .rectDlu = {0, 0, 160, 70},
            .items = {
                {kRangeScaleEdit, L"Edit", L"", {10, 10, 80, 24}, tab},
                {kRangeCountEdit, L"Edit", L"", {10, 30, 80, 44}, tab},
                {kIdOk, L"Button", L"OK", {50, 50, 100, 64}, style::kButtonDefaultPush | tab},
                {kIdCancel, L"Button", L"Cancel", {105, 50, 155, 64}, tab},
            }};
}

class DataExchangeRangeDialog : public Dialog {
public:
    DataExchangeRangeDialog() : Dialog(DataExchangeRangeTemplate()) {}
    void ExchangeData(DataExchange& dx) override
    {
        // The order matters: a refusal ends the pass, so a bad count comes after the scale has
        // already been stored, while a bad scale leaves both members as they were. The same calls
        // serve both directions, filling the edits from the members and reading them back.
        dx.RealRange(kRangeScaleEdit, scale, 0.1, 10000.0);
        dx.IntRange(kRangeCountEdit, count, -3, 12);
    }
    // These starting values are what a refused member must still hold after the dialog closes.
    double scale = 1.0;
    int count = 2;
};

class DataExchangeRangeTest : public ControlsTest {
protected:
    static void Queue(int id, UiVerb verb,
                      std::variant<std::monostate, int, std::wstring> value = {})
    {
        // Actions are queued before the dialog runs, because RunModal does not return until the
        // dialog has ended. A click carries no value and leaves the variant at monostate.
        InputQueue::Get().Push(UiAction{.controlId = id, .verb = verb, .value = std::move(value)},
                               {L"range.scr", 1});
    }
    static void Type(int id, const wchar_t* text) { Queue(id, UiVerb::Set, std::wstring(text)); }
    static void ClickOk() { Queue(kIdOk, UiVerb::Click); }
};

TEST_F(DataExchangeRangeTest, OutOfRangeValuesAreRefusedAndTheBoundsAccepted)
{
    struct Case {
        const char* what;
        const wchar_t* scale;
        const wchar_t* count;
        const wchar_t* message;  // null: accepted
        // Names the control whose value is refused, which also decides the scale expected at the
        // end; 0 in the accepted rows.
        int focused;
    };
    // The bounds appear in the messages without trailing zeros, so 10000.0 reads 10000. Text that
    // does not parse as the wanted type gets a shorter message that names no range, as 2.5 does
    // for the integer.
    const Case cases[] = {
        {"a real below the range", L"0.05", L"2", L"Enter a number between 0.1 and 10000.",
         kRangeScaleEdit},
        {"a real above the range", L"20000", L"2", L"Enter a number between 0.1 and 10000.",
         kRangeScaleEdit},
        {"a real that is no number", L"abc", L"2", L"Enter a number.", kRangeScaleEdit},
        {"an integer above the range", L"5", L"13", L"Enter an integer between -3 and 12.",
         kRangeCountEdit},
        {"an integer below the range", L"5", L"-4", L"Enter an integer between -3 and 12.",
         kRangeCountEdit},
        {"an integer that is a real", L"5", L"2.5", L"Enter an integer.", kRangeCountEdit},
        {"the lower bounds", L"0.1", L"-3", nullptr, 0},
        {"the upper bounds", L"10000", L"12", nullptr, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The transcript is shared by all rounds of the loop; without this, boxes from earlier
        // refusals would break the count of one below.
        Transcript::Get().Clear();
        Type(kRangeScaleEdit, c.scale);
        Type(kRangeCountEdit, c.count);
        ClickOk();
        // After a refusal the dialog is still up: it takes the next actions.
        Queue(kIdCancel, UiVerb::Click);
        DataExchangeRangeDialog dialog;
        // The dialog works through the queue: both edits are set, then OK is clicked. A refused OK
        // leaves it open and the queued Cancel ends it, so the result tells the two outcomes
        // apart.
        const int result = dialog.RunModal();
        const auto& boxes = Transcript::Get().MessageBoxes();
        if (c.message == nullptr) {
            EXPECT_EQ(result, kIdOk);
            EXPECT_TRUE(boxes.empty());
            EXPECT_DOUBLE_EQ(dialog.scale, std::stod(c.scale));
            EXPECT_EQ(dialog.count, std::stoi(c.count));
            // An accepted OK ends the dialog before the Cancel is taken. Left in the queue, that
            // click would reach the next round's dialog ahead of its own actions and close it at
            // once.
            InputQueue::Get().Clear();
            continue;
        }
        EXPECT_EQ(result, kIdCancel) << "the refusal kept the dialog open for the Cancel";
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(boxes[0].caption, L"Scale");
        EXPECT_EQ(boxes[0].icon, MessageBoxIcon::Warning);
        // The refused member keeps its value; the members before it in the pass are taken.
        EXPECT_DOUBLE_EQ(dialog.scale, c.focused == kRangeScaleEdit ? 1.0 : 5.0);
        // The count is either refused itself or comes after the refused scale, so it keeps its
        // starting 2 in each refused case.
        EXPECT_EQ(dialog.count, 2);
    }
}

TEST_F(DataExchangeRangeTest, TheRefusedControlHasTheFocusAndLoadingShowsTheMembers)
{
    DataExchangeRangeDialog dialog;
    dialog.scale = 2.5;
    dialog.count = 7;
    // Creating the dialog loads the members into the edits, so they have to be set before this
    // call.
    ASSERT_TRUE(dialog.CreateModeless());
    EXPECT_EQ(dialog.Item(kRangeScaleEdit).Text(), L"2.5");
    EXPECT_EQ(dialog.Item(kRangeCountEdit).Text(), L"7");
    (void)dialog.Item(kRangeScaleEdit).TakeFocus();
    (void)dialog.Item(kRangeCountEdit).SetText(L"40");
    // True asks for the direction from controls to members. The scale of 2.5 passes and the count
    // of 40 is above 12, so the transfer fails at the second edit.
    EXPECT_FALSE(dialog.TransferData(true));
    // The focus was put on the scale edit beforehand, so finding it here shows that the refusal
    // moved it.
    EXPECT_EQ(FocusedWindow(), dialog.Item(kRangeCountEdit));
    EXPECT_EQ(dialog.count, 7);
    (void)dialog.Item(kRangeCountEdit).SetText(L"12");
    // The same dialog can be transferred again after a refusal, and 12 is the upper bound itself.
    EXPECT_TRUE(dialog.TransferData(true));
    EXPECT_EQ(dialog.count, 12);
    dialog.End(kIdCancel);
}

}  // namespace
}  // namespace host::test
