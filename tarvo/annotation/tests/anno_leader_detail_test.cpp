// The leader detail dialog 572: the arrow types by the half-arrow switch, the stored values on
// opening, OK storing and Cancel leaving the settings, and its picture.
#include "anno_placement_fixture.h"
#include "tarvo/annotation/leader_detail_dialog.h"
#include "tarvo/annotation/leader_settings.h"

#include "host/ui/combo_box.h"
#include "host/ui/frame_window.h"
#include "host/ui/input_queue.h"
#include "host/ui/message.h"
#include "host/ui/window_render.h"
#include "host/base/paths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <variant>

namespace tarvo::testing {
namespace {

namespace annotation = tarvo::annotation;
namespace detail_ids = tarvo::annotation::leader_detail;
using ActionValue = std::variant<std::monostate, int, std::wstring>;

// The length is asked first and the buffer is sized from it, so an entry of any length is read
// whole. OpenAndRun calls this for each index below the list's count.
std::wstring ItemText(host::WindowHandle list, int index)
{
    const auto length = static_cast<std::size_t>(
        host::Send(list, host::msg::kComboGetItemTextLength, static_cast<host::WParam>(index)));
    // One character more than the reported length leaves room for a terminator written along with
    // the text.
    std::wstring text(length + 1, L'\0');
    (void)host::Send(list, host::msg::kComboGetItemText, static_cast<host::WParam>(index),
                     host::LParamFromPointer(text.data()));
    // Cuts that extra character off again. A null left at the end would count as part of the
    // std::wstring, and the comparison with the expected entries would fail.
    text.resize(length);
    return text;
}

// Drives the modal dialog without a user. A test fills `pending` through Queue, then OpenAndRun
// reads what the dialog shows and hands it those actions. The leader settings, the half-arrow
// switch, the input queue and the wait hook all outlive a single test, so they are reset both
// before and after each one.
class LeaderDetailTest : public AnnoPlacementTest {
protected:
    void SetUp() override
    {
        // A fatal failure in the base set-up would otherwise only leave that function. The macro
        // ends this one too, so nothing runs on a half-made drawing.
        ASSERT_NO_FATAL_FAILURE(AnnoPlacementTest::SetUp());
        annotation::Leader() = {};
        annotation::HalfArrowSwitch() = false;
        host::InputQueue::Get().Clear();
    }
    void TearDown() override
    {
        // A test that stops early can leave its hook in place, and the hooks here hold references
        // to locals of functions that have returned by then.
        host::SetModalDialogWaitHook({});
        host::InputQueue::Get().Clear();
        annotation::Leader() = {};
        annotation::HalfArrowSwitch() = false;
        AnnoPlacementTest::TearDown();
    }
    // Actions run once the dialog waits for input, after what it shows on opening was read.
    void Queue(int id, host::UiVerb verb, ActionValue value = {})
    {
        // Goes to `pending` and not straight to the input queue, because OpenAndRun first has to
        // read the untouched dialog. Actions keep the order of the calls, so the click that closes
        // the dialog comes last.
        pending.push_back(host::UiAction{.windowId = detail_ids::kResource,
                                         .controlId = id,
                                         .verb = verb,
                                         .value = std::move(value)});
    }
    // The state of the dialog on opening, before any queued action has changed it.
    struct Shown {
        std::vector<std::wstring> arrows;
        std::wstring selected, spacing;
    };
    // Opens the dialog once, runs the pending actions and returns what was shown beforehand;
    // `result` takes the id the dialog ended with. The actions must close the dialog themselves,
    // unless there are none.
    Shown OpenAndRun(int& result)
    {
        Shown shown;
        // The actions are moved out and the member is cleared, since a moved-from vector has no
        // promised content. A second call in the same test then runs only what was queued after
        // the first.
        std::vector<host::InputEvent> actions = std::move(pending);
        pending.clear();
        // `shown` is captured by reference and filled while RunModal runs below, so it is complete
        // when RunModal returns. The actions are captured by copy.
        host::SetModalDialogWaitHook([&shown, actions](host::Dialog& dialog) {
            const host::WindowHandle list = dialog.Item(detail_ids::kArrowType);
            const int count = static_cast<int>(host::Send(list, host::msg::kComboGetCount));
            for (int i = 0; i < count; ++i)
                shown.arrows.push_back(ItemText(list, i));
            const int at = static_cast<int>(host::Send(list, host::msg::kComboGetCurSel));
            // A negative index means that nothing is selected and gives an empty text; it must not
            // reach the subscript. With the index 2 the third entry read above is taken.
            shown.selected = at >= 0 ? shown.arrows[static_cast<std::size_t>(at)] : L"";
            shown.spacing = dialog.Item(detail_ids::kSpacing).Text();
            // Pushed only after the list and the spacing were read, so `shown` holds the stored
            // values and not the queued ones.
            for (const host::InputEvent& action : actions)
                host::InputQueue::Get().Push(action);
            // With nothing queued, no input would end the modal loop, so a click on Cancel is
            // supplied.
            if (actions.empty())
                host::InputQueue::Get().Push(host::UiAction{.windowId = detail_ids::kResource,
                                                            .controlId = detail_ids::kCancel,
                                                            .verb = host::UiVerb::Click});
            // The hook takes itself out after the first wait. If it stayed, a later wait would
            // read the dialog again and push the same actions a second time.
            host::SetModalDialogWaitHook({});
        });
        LeaderDetail dialog(&host::MainFrame());
        result = dialog.RunModal();
        return shown;
    }

    // Holds the general event type and not just control actions, so a test can also put an answer
    // to a message box here.
    std::vector<host::InputEvent> pending;
};

TEST_F(LeaderDetailTest, TheArrowTypesFollowTheHalfArrowSwitchAndKeepTheStoredIndex)
{
    struct Row {
        bool halfArrow;
        int stored;
        std::vector<std::wstring> arrows;
        const wchar_t* selected;
    };
    // The six-entry list has 片矢印 inserted at index 3, which moves ﾃｨｯｸ from 3 to 4 and なし from 4
    // to 5. One stored index therefore names different arrows depending on the switch.
    const std::vector<std::wstring> five = {L"黒丸", L"白丸", L"矢印", L"ﾃｨｯｸ", L"なし"};
    const std::vector<std::wstring> six = {L"黒丸", L"白丸", L"矢印", L"片矢印", L"ﾃｨｯｸ", L"なし"};
    // An index from 0 up to the entry count selects that entry, and others fall back to the first.
    // Stored 5 is out of range with five entries and shows 黒丸, but with six it is the last one,
    // なし.
    const Row rows[] = {
        {false, 3, five, L"ﾃｨｯｸ"},
        {true, 3, six, L"片矢印"},
        {false, 5, five, L"黒丸"},  // not below the number of entries
        {true, 5, six, L"なし"},
        {false, -1, five, L"黒丸"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.stored);
        annotation::HalfArrowSwitch() = row.halfArrow;
        annotation::Leader().arrowType = row.stored;
        host::InputQueue::Get().Clear();
        Queue(detail_ids::kCancel, host::UiVerb::Click);
        int result = 0;
        const Shown shown = OpenAndRun(result);
        EXPECT_EQ(result, host::kIdCancel);
        EXPECT_EQ(shown.arrows, row.arrows);
        EXPECT_EQ(shown.selected, row.selected);
        // Holds for the rows with 5 and -1 too: the list shows its first entry, yet the index out
        // of range stays in the settings and is not replaced by 0.
        EXPECT_EQ(annotation::Leader().arrowType, row.stored) << "Cancel stores nothing";
    }
}

TEST_F(LeaderDetailTest, OkStoresTheFiveValuesAndCancelLeavesThem)
{
    // The order is arrangement, spacing, arrow type, arrow size, correction. Each value differs
    // from the one entered for OK below, so a field that was not stored shows up.
    annotation::Leader() = {0, 4.0, 0, 1.0, 30.0};
    Queue(detail_ids::kSpacing, host::UiVerb::Set, std::wstring(L"9.5"));
    Queue(detail_ids::kCancel, host::UiVerb::Click);
    int result = 0;
    (void)OpenAndRun(result);
    // 9.5 was typed before Cancel, so the 4.0 shows that typing alone does not reach the settings.
    EXPECT_DOUBLE_EQ(annotation::Leader().spacing, 4.0);

    Queue(detail_ids::kHorizontal, host::UiVerb::Click);
    Queue(detail_ids::kSpacing, host::UiVerb::Set, std::wstring(L"2.5"));
    Queue(detail_ids::kArrowType, host::UiVerb::Select, 2);
    Queue(detail_ids::kArrowSize, host::UiVerb::Set, std::wstring(L"1.5"));
    Queue(detail_ids::kAngleStep, host::UiVerb::Set, std::wstring(L"15"));
    Queue(detail_ids::kOk, host::UiVerb::Click);
    // The settings are not reset between the two runs, so this opening also shows that the
    // cancelled 9.5 is gone. The text is "4" and not "2.5" because it was read before the new
    // actions ran.
    const Shown shown = OpenAndRun(result);
    EXPECT_EQ(shown.spacing, L"4") << "the stored spacing is shown on opening";
    EXPECT_EQ(result, host::kIdOk);
    const annotation::LeaderSettings& s = annotation::Leader();
    EXPECT_EQ(s.arrangement, 1);
    EXPECT_DOUBLE_EQ(s.spacing, 2.5);
    EXPECT_EQ(s.arrowType, 2);
    EXPECT_DOUBLE_EQ(s.arrowSize, 1.5);
    // The angle step typed as "15" ends up in `correction`.
    EXPECT_DOUBLE_EQ(s.correction, 15.0);
}

// OK takes the fields in a fixed order, whatever order they were edited in. Arrow size and
// arrangement come before the spacing and are stored as 3 and 1. "wide" is refused, so the spacing
// stays 4, and the angle step after it stays 30 although 45 is a valid number.
TEST_F(LeaderDetailTest, ANonNumberKeepsItsFieldAndTheLaterOnesYetOkEndsTheDialog)
{
    annotation::Leader() = {0, 4.0, 0, 1.0, 30.0};
    Queue(detail_ids::kArrowSize, host::UiVerb::Set, std::wstring(L"3"));
    Queue(detail_ids::kSpacing, host::UiVerb::Set, std::wstring(L"wide"));
    Queue(detail_ids::kAngleStep, host::UiVerb::Set, std::wstring(L"45"));
    Queue(detail_ids::kHorizontal, host::UiVerb::Click);
    Queue(detail_ids::kOk, host::UiVerb::Click);
    // Answers the message box that comes up while OK is handled, so it has to stand behind the OK
    // click. Queue builds only control actions, hence the direct push.
    pending.push_back(host::MessageBoxAnswer{host::kIdOk});
    int result = 0;
    (void)OpenAndRun(result);
    EXPECT_EQ(result, host::kIdOk);
    const annotation::LeaderSettings& s = annotation::Leader();
    EXPECT_DOUBLE_EQ(s.arrowSize, 3.0) << "taken before the refused field";
    EXPECT_EQ(s.arrangement, 1);
    EXPECT_DOUBLE_EQ(s.spacing, 4.0) << "the refused field keeps its value";
    EXPECT_DOUBLE_EQ(s.correction, 30.0) << "fields after it too";
}

TEST_F(LeaderDetailTest, TheDialogRendersToAPicture)
{
    // With the switch on, the dialog is drawn with the six-entry arrow list.
    annotation::HalfArrowSwitch() = true;
    const std::filesystem::path out = std::filesystem::path(KX_TEST_OUTPUT_DIR) / "anno_leader";
    std::filesystem::create_directories(out);
    const std::filesystem::path file = out / "572.png";
    // Sets its own hook, since the picture needs the handle of the open dialog, which OpenAndRun
    // does not pass on. The picture is made before Cancel is pushed, while the window still
    // exists.
    host::SetModalDialogWaitHook([&file](host::Dialog& dialog) {
        EXPECT_EQ(host::RenderWindowToPng(dialog.Handle(), host::PathToText(file)),
                  host::Status::Ok);
        host::InputQueue::Get().Push(host::UiAction{
            .windowId = detail_ids::kResource, .controlId = detail_ids::kCancel, .verb = host::UiVerb::Click});
    });
    LeaderDetail dialog(&host::MainFrame());
    EXPECT_EQ(dialog.RunModal(), host::kIdCancel);
    // This hook does not remove itself and refers to the local `file`, so it has to go before the
    // test returns.
    host::SetModalDialogWaitHook({});
    // Fatal on purpose of the next line: std::filesystem::file_size throws for a file that does
    // not exist.
    ASSERT_TRUE(std::filesystem::exists(file));
    EXPECT_GT(std::filesystem::file_size(file), 0u);
}

}  // namespace
}  // namespace tarvo::testing
