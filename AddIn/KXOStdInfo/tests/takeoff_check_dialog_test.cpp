/*
 * Drives the take-off check dialog from end to end with two item records stored on a text entity.
 * The fixture writes the records, Run opens the modal dialog and hands it to a test step at its
 * first wait, and the step acts on the controls or queues input for later. After the dialog has
 * ended, the tests compare its result, the message boxes in the transcript and the records read
 * back from the entity. Queue order matters: an answer to a message box has to be in the input
 * queue by the time that box opens.
 */
#include "AddIn/KXOStdInfo/ui/takeoff_check_dialog.h"

#include "AddIn/KXOStdInfo/info/info_groups.h"
#include "AddIn/KXOStdInfo/tests/stdinfo_fixture.h"
#include "hostutil/xdata_core.h"

#include "host/ui/dialogs.h"
#include "host/ui/list_view.h"

#include <functional>

namespace kxostd_test {
namespace {

namespace tids = kxostd::takeoff_ids;

// Fields that are not given stay empty, so the joined text still has its values at the right
// positions; {18, L"C1"} lands in field 18 whatever else is set.
std::wstring CheckRecord(std::initializer_list<std::pair<int, std::wstring>> fields)
{
    kxostd::InfoRecord record;
    for (const auto& [field, text] : fields)
        record[field] = text;
    return kxostd::JoinInfoRecord(record);
}

// The two header strings come first in the stored list, so the item on list line n is the stored
// string n + 2.
class TakeoffCheckDialogTest : public StdInfoFixture {
protected:
    void SetUp() override
    {
        // The base set-up has to run first, because the settings and the text entity below are
        // made through the fixture.
        StdInfoFixture::SetUp();
        const fs::path system = fs::path(KX_TEST_DATA_DIR) / "stdinfo";
        SetMain(L"環境設定", L"ｼｽﾃﾑ", host::PathToText(system));
        SetMain(L"環境設定", L"標準部品", host::PathToText(system / "Parts"));
        text = AddText(100, 100, L"A-1");
        // Both items differ in fields 0, 5, 14 and 18, so a test can tell from the value alone
        // which record a control is showing.
        ASSERT_EQ(hostutil::WriteXDataStrings(
                      text, kxostd::InfoAppName(1),
                      {L"h1", L"h2", CheckRecord({{0, L"P1"}, {5, L"管"}, {14, L"1"}, {18, L"C1"}}),
                       CheckRecord({{0, L"1"}, {5, L"弁"}, {14, L"2"}, {18, L"C2"}})}),
                  hostutil::XDataWrite::Written);
    }
    // The read's result is dropped, so a caller that indexes the list depends on the records being
    // there; the register test checks the size first.
    static host::StringList Stored(host::ObjectId id)
    {
        host::StringList records;
        (void)hostutil::ReadXDataStrings(id, kxostd::InfoAppName(1), records);
        return records;
    }
    // Queued actions run after the step has returned and the dialog pumps input again.
    // ApplyAction, by contrast, takes effect inside the step, so its outcome can be read on the
    // next line.
    static void Act(host::UiAction action)
    {
        action.windowId = tids::kResource;
        host::InputQueue::Get().Push(std::move(action));
    }
    // Runs the dialog; when it first waits, step acts on it and queues what follows.
    int Run(const host::ObjectIdList& ids, std::function<void(host::Dialog&)> step)
    {
        // The hook is called at each wait of the dialog. Without this flag the step would run
        // again and queue its input a second time.
        bool first = true;
        host::SetModalDialogWaitHook([&](host::Dialog& dialog) {
            // An empty step is allowed: the std::function then tests false and the hook does
            // nothing.
            if (first && step) {
                first = false;
                step(dialog);
            }
        });
        CCollectInfJob dialog;
        const int result = dialog.DoModal(ids);
        // The hook holds references to the locals of this call, so it must be removed before they
        // go out of scope.
        host::SetModalDialogWaitHook({});
        return result;
    }
    static host::ListView& List(host::Dialog& dialog)
    {
        return *dynamic_cast<host::ListView*>(host::Window::FromHandle(dialog.Item(tids::kList)));
    }
    host::ObjectId text;
};

TEST_F(TakeoffCheckDialogTest, WithoutTextsItSaysSoAndEnds)
{
    // With no entities the dialog ends by itself with 0, so neither a step nor an answer is
    // supplied.
    EXPECT_EQ(Run({}, {}), 0);
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kxostd::kNoInformationMessage);
    EXPECT_EQ(boxes[0].icon, host::MessageBoxIcon::Error);
}

TEST_F(TakeoffCheckDialogTest, TypedCodesShowInTheListAndRegisterWritesThemBack)
{
    std::wstring firstShown, secondShown, typed;
    EXPECT_EQ(Run({text},
                  [&](host::Dialog& dialog) {
                      host::ListView& list = List(dialog);
                      ASSERT_EQ(list.Count(), 2);
                      // Read before the step selects anything, so C1 here shows that the dialog
                      // opens on the first line.
                      firstShown = dialog.Item(tids::kCinetCode).Text();
                      (void)list.SetItemState(0, 0, host::kListStateSelected);
                      (void)list.SetItemState(1, host::kListStateSelected,
                                              host::kListStateSelected);
                      secondShown = dialog.Item(tids::kCinetCode).Text();
                      ASSERT_TRUE(dialog.ApplyAction({.windowId = tids::kResource,
                                                      .controlId = tids::kCinetCode,
                                                      .verb = host::UiVerb::Set,
                                                      .value = std::wstring(L"Z1")}));
                      // The list has the typed code at once, before anything is registered.
                      typed = list.ItemText(1, 17);
                      Act({.controlId = host::kIdOk});
                  }),
              host::kIdOk);
    EXPECT_EQ(firstShown, L"C1");
    EXPECT_EQ(secondShown, L"C2");
    EXPECT_EQ(typed, L"Z1");
    const host::StringList stored = Stored(text);
    ASSERT_EQ(stored.size(), 4u);
    EXPECT_EQ(kxostd::SplitInfoRecord(stored[3])[18], L"Z1");
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty()) << "registered without a question";
}

// Cancel is pressed twice. The first question is answered with Cancel, which leaves the dialog
// open with its edits; the second is answered with OK, which ends it without writing.
TEST_F(TakeoffCheckDialogTest, CancelAsksAndTheCancelAnswerKeepsTheEdits)
{
    const host::StringList before = Stored(text);
    std::wstring kept;
    EXPECT_EQ(Run({text},
                  [&](host::Dialog& dialog) {
                      ASSERT_TRUE(dialog.ApplyAction({.windowId = tids::kResource,
                                                      .controlId = tids::kCinetCode,
                                                      .verb = host::UiVerb::Set,
                                                      .value = std::wstring(L"Z7")}));
                      // The answer is queued before the button is pressed, because the question
                      // opens inside the ApplyAction call that follows.
                      host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdCancel});
                      ASSERT_TRUE(dialog.ApplyAction(
                          {.windowId = tids::kResource, .controlId = host::kIdCancel}));
                      kept = List(dialog).ItemText(0, 17);
                      // This second press is itself queued, so its answer comes after it in the
                      // queue.
                      Act({.controlId = host::kIdCancel});
                      host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
                  }),
              host::kIdCancel);
    EXPECT_EQ(kept, L"Z7");
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, kxostd::kDiscardQuestion);
    // Compared with the records read before the dialog ran, so the typed Z7 must not have reached
    // the entity.
    EXPECT_EQ(Stored(text), before);
}

TEST_F(TakeoffCheckDialogTest, EnterInTheCodeEditRegistersWithoutAQuestion)
{
    EXPECT_EQ(Run({text},
                  [&](host::Dialog& dialog) {
                      ASSERT_TRUE(dialog.ApplyAction({.windowId = tids::kResource,
                                                      .controlId = tids::kCinetCode,
                                                      .verb = host::UiVerb::Set,
                                                      .value = std::wstring(L"Z5")}));
                      (void)dialog.Item(tids::kCinetCode).TakeFocus();
                      // 0x0D is the Enter key. It goes to the focused control, so the code edit
                      // has to take the focus first.
                      host::InputQueue::Get().Push(host::KeyPress{.virtualKey = 0x0D});
                  }),
              host::kIdOk);
    EXPECT_TRUE(host::Transcript::Get().MessageBoxes().empty());
    // No line was selected by the step, so the code belongs to the first item, stored at index 2.
    EXPECT_EQ(kxostd::SplitInfoRecord(Stored(text)[2])[18], L"Z5");
}

// Widths are fractions of the list's client width in whole pixels: a width of 780 would give 60,
// 130, 30 and 78 for columns 0, 5, 14 and 17. They are read inside the step, while the list window
// exists.
TEST_F(TakeoffCheckDialogTest, ColumnsShareTheListWidthAndClosingTheWindowAsksToo)
{
    std::vector<int> widths;
    int listWidth = 0;
    EXPECT_EQ(Run({text},
                  [&](host::Dialog& dialog) {
                      host::ListView& list = List(dialog);
                      listWidth = list.Handle().ClientRect().Width();
                      for (int column : {0, 5, 14, 17})
                          widths.push_back(list.ColumnWidth(column));
                      // Closing the window goes the same way as the Cancel button: one discard
                      // question, and OK ends the dialog with kIdCancel.
                      Act({.verb = host::UiVerb::Close, .value = host::kIdCancel});
                      host::InputQueue::Get().Push(host::MessageBoxAnswer{host::kIdOk});
                  }),
              host::kIdCancel);
    // A width of 0 would make all the expected fractions 0 and the comparison below would prove
    // nothing.
    ASSERT_GT(listWidth, 0);
    EXPECT_EQ(widths,
              (std::vector<int>{listWidth / 13, listWidth / 6, listWidth / 26, listWidth / 10}));
    const auto& boxes = host::Transcript::Get().MessageBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, kxostd::kDiscardQuestion);
}

}  // namespace
}  // namespace kxostd_test
